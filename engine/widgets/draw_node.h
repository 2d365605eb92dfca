// A node of drawn shapes: thick line segments with round ends, kept as plain
// data until cleared. Coordinates are in the node's space.
//
// The node's opacity scales the segments' alpha.
//
// Bad input: a segment with a coordinate that is not a number or beyond
// 1e7 is ignored (with one warning); a radius that is negative or not a
// number counts as 0 (the segment is kept but covers nothing), one beyond 1e6
// is clamped; colour parts are clamped to 0..1 (NaN to 0). At most
// kMaxSegments are kept; later ones are ignored with one warning.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {

struct DrawSegment {
    Vec2 from;
    Vec2 to;
    float radius = 0;
    Color4F color;
    bool operator==(const DrawSegment&) const = default;
};

class DrawNode : public Node {
public:
    static constexpr std::size_t kMaxSegments = 100000;
    // Round ends are fans of this many triangles per half circle.
    static constexpr int kCapSteps = 8;

    static DrawNode* create(float defaultLineWidth = 2);
    DrawNode();
    const char* typeName() const override { return "DrawNode"; }

    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void clear() {
        if (!segments_.empty()) drawChanged();
        segments_.clear();
    }
    const std::vector<DrawSegment>& segments() const { return segments_; }

    // The line width of shapes drawn without their own width (kept for the
    // game's set-up; segments always bring their radius).
    float getLineWidth() const { return lineWidth_; }
    void setLineWidth(float width);

    void draw(Canvas& canvas, const AffineTransform& world) const override;

private:
    std::vector<DrawSegment> segments_;
    float lineWidth_ = 2;
};

}  // namespace engine
