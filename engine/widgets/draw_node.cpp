/*
 * Keeps round-ended line segments as plain data and turns them into triangles only while drawing.
 * drawSegment filters and clamps its input, so the drawing code can rely on finite coordinates,
 * bounded radii and colour parts within 0..1. draw rebuilds the whole triangle list on each call,
 * in world space, and hands it over in a single drawTriangles call.
 */
#include "engine/widgets/draw_node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

constexpr float kMaxCoordinate = 1e7f;
constexpr float kMaxRadius = 1e6f;

bool usable(Vec2 p) { return std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate; }  // false for NaN

float unitPart(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// The parts must already lie in 0..1, as unitPart leaves them; a larger one would wrap in the
// cast. Alpha is scaled by the opacity instead of 255: 0.5 at opacity 128 gives 64.
Color4B toBytes(Color4F c, std::uint8_t opacity) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    return Color4B{byte(c.r), byte(c.g), byte(c.b), static_cast<std::uint8_t>(std::lround(c.a * opacity))};
}

// The outline of a segment with round ends: a half circle around `to`, then
// one around `from`. The shape is convex, so a fan from its middle fills it.
std::vector<Vec2> capsuleOutline(const DrawSegment& s) {
    const Vec2 d = s.to - s.from;
    const float length = d.length();
    // A segment of length 0 has no direction; with angle 0 the two half circles join into a full
    // circle, so it draws as a dot.
    const float angle = length > 0 ? std::atan2(d.y, d.x) : 0.0f;
    std::vector<Vec2> outline;
    outline.reserve(std::size_t{2} * (DrawNode::kCapSteps + 1));
    const auto halfCircle = [&](Vec2 centre, float start) {
        for (int i = 0; i <= DrawNode::kCapSteps; ++i) {
            const float a = start + kPi * static_cast<float>(i) / DrawNode::kCapSteps;
            outline.push_back(centre + Vec2{std::cos(a), std::sin(a)} * s.radius);
        }
    };
    // The second half circle starts in the direction where the first one stops, so the points run
    // once round the shape without crossing. With 8 steps that makes 2 x 9 = 18 points.
    halfCircle(s.to, angle - kPi / 2);
    halfCircle(s.from, angle + kPi / 2);
    return outline;
}

}  // namespace

DrawNode* DrawNode::create(float defaultLineWidth) {
    DrawNode* node = createAutoreleased<DrawNode>();
    if (node) node->setLineWidth(defaultLineWidth);
    return node;
}

DrawNode::DrawNode() { setAnchorPoint({0.5f, 0.5f}); }

void DrawNode::setLineWidth(float width) { lineWidth_ = std::isfinite(width) && width > 0 ? width : 0; }

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    if (!usable(from) || !usable(to)) {
        warnOnce("drawnode-coordinate", "draw node segment with a coordinate that is not a usable number ignored");
        return;
    }
    if (segments_.size() >= kMaxSegments) {
        warnOnce("drawnode-cap", "draw node holds its maximum of segments; further segments ignored");
        return;
    }
    const float r = radius > 0 ? std::min(radius, kMaxRadius) : 0;  // NaN fails the test too
    drawChanged();
    segments_.push_back(
        DrawSegment{from, to, r, Color4F{unitPart(color.r), unitPart(color.g), unitPart(color.b), unitPart(color.a)}});
}

void DrawNode::draw(Canvas& canvas, const AffineTransform& world) const {
    std::vector<Vertex> vertices;
    for (const DrawSegment& s : segments_) {
        if (s.radius <= 0) continue;
        const Color4B colour = toBytes(s.color, getOpacity());
        const std::vector<Vec2> outline = capsuleOutline(s);
        const Vec2 middle = world.apply((s.from + s.to) * 0.5f);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The modulo joins the last point back to the first and closes the fan: 18 triangles,
            // 54 vertices per segment.
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            vertices.push_back(Vertex{middle, {}, colour});
            vertices.push_back(Vertex{world.apply(a), {}, colour});
            vertices.push_back(Vertex{world.apply(b), {}, colour});
        }
    }
    if (!vertices.empty()) canvas.drawTriangles(TextureRef{}, vertices, BlendMode::Alpha);
}

}  // namespace engine
