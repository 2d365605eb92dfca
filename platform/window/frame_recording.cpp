/*
 * Records a frame's canvas calls so that they can be studied, trimmed and replayed area by area.
 * begin() comes first, because its mapping turns vertices and clips into the pixels each draw can
 * reach. drawTriangles(), pushClip() and popClip() then append to steps_, whose entries index into
 * draws_ and clips_. Afterwards fitToPictures() narrows reaches, while hideCovered() and
 * findRowCovers() find draws hidden under opaque pictures. firstShown_, set by hideCovered(), is
 * the lower bound the other passes and replay() start from.
 */
#include "platform/window/frame_recording.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace holiday {
namespace {

// A fast 64-bit mix over whole words: fingerprints only need to differ when
// the drawing does, not to resist anyone.
class Fingerprint {
public:
    // Twelve bytes mix as one whole word, a tail of four bytes padded with zeros, then the size.
    // The size tells apart inputs that the padding makes alike, such as {1, 2, 3} and {1, 2, 3,
    // 0}.
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, 8);
            mix(word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes + i, size - i);
        mix(tail);
        mix(size);
    }
    // A pointer given here is fingerprinted by its value: the texture it names.
    template <class T>
    void add(const T& value) {
        // Hashes the object's bytes as they lie in memory, so a type with padding would not do:
        // equal values could then give different fingerprints.
        add(&value, sizeof value);  // NOLINT(bugprone-sizeof-expression)
    }
    std::uint64_t value() const { return state_; }

private:
    void mix(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ULL;
        state_ ^= state_ >> 29;
    }
    std::uint64_t state_ = 0xCBF29CE484222325ULL;
};

}  // namespace

engine::TextureRef FrameRecording::Draw::texture() const {
    engine::TextureRef ref;
    ref.kind = kind;
    ref.picture = picture;
    ref.image = image;
    ref.imageVersion = imageVersion;
    return ref;
}

void FrameRecording::begin(const PixelMapping& mapping) {
    mapping_ = mapping;
    steps_.clear();
    // draws_ itself is not cleared: its entries are reused by the next frame, and those from
    // drawCount_ on are leftovers that must not be read.
    drawCount_ = 0;
    firstShown_ = 0;
    rowStarts_.clear();
    calls_ = 0;
    vertices_.clear();
    clips_.clear();
    clipStack_.clear();
}

// Entries of clipStack_ are already cut to the ones below them, so the top one alone, cut to the
// output, is the clip in force.
SDL_Rect FrameRecording::currentClip() const {
    const SDL_Rect output{0, 0, static_cast<int>(mapping_.output.width), static_cast<int>(mapping_.output.height)};
    return clipStack_.empty() ? output : sharedPixels(output, clipStack_.back());
}

// The box of the vertices' pixels, a pixel wider on each side than any of
// the canvas's roundings can reach, within the clip.
SDL_Rect FrameRecording::reachOf(std::span<const engine::Vertex> vertices) const {
    const SDL_Rect clip = currentClip();
    // The limits start inside out, so the first vertex sets all four of them.
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (const engine::Vertex& v : vertices) {
        const engine::Vec2 p = mapping_.toPixels(v.position);
        // A point off in the wild could land anywhere once clipped: assume all of it.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return clip;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (vertices.empty()) return SDL_Rect{clip.x, clip.y, 0, 0};
    // Edges at 10.4 and 20.2 become 9 and 22. The clamp comes before the cast because converting a
    // float beyond int's range is undefined.
    const auto low = [](float v) { return static_cast<int>(std::clamp(std::floor(v) - 1, -1e7f, 1e7f)); };
    const auto high = [](float v) { return static_cast<int>(std::clamp(std::ceil(v) + 1, -1e7f, 1e7f)); };
    const SDL_Rect box{low(left), low(top), high(right) - low(left), high(bottom) - low(top)};
    return sharedPixels(clip, box);
}

// A picture's quad in white at full opacity, upright, blended over what is
// under it with no clip in force, in output pixels.
std::optional<RectQuad> FrameRecording::plainQuad(const engine::TextureRef& texture,
                                                  std::span<const engine::Vertex> vertices,
                                                  engine::BlendMode blend) const {
    // A tint, another blend or a clip would make the output differ from the picture's own pixels.
    // coversOutput and copiedTo, by which lower draws get skipped, are therefore set only from
    // quads that pass here.
    if (texture.kind != engine::TextureRef::Kind::Picture || blend != engine::BlendMode::Alpha ||
        vertices.size() != 6 || !clipStack_.empty()) {
        return std::nullopt;
    }
    std::array<PixelVertex, 6> pixels{};
    for (std::size_t i = 0; i < 6; ++i) {
        const engine::Vertex& v = vertices[i];
        if (!(v.color == engine::Color4B{255, 255, 255, 255})) return std::nullopt;
        const engine::Vec2 p = mapping_.toPixels(v.position);
        pixels[i] = PixelVertex{p.x, p.y, v.uv.x, v.uv.y};
    }
    return asRectQuad(std::span<const PixelVertex, 6>(pixels));
}

namespace {

// The whole picture, mirrored or not, reaching past every edge of the output.
bool coversOutput(const RectQuad& quad, const PixelMapping& mapping) {
    // Taking the smaller and larger end accepts a mirrored picture too, which covers the output
    // just as well.
    const auto whole = [](float a, float b) { return std::min(a, b) == 0 && std::max(a, b) == 1; };
    return whole(quad.uLeft, quad.uRight) && whole(quad.vTop, quad.vBottom) && roundToPixel(quad.left) <= 0 &&
           roundToPixel(quad.top) <= 0 && roundToPixel(quad.right) >= static_cast<int>(mapping.output.width) &&
           roundToPixel(quad.bottom) >= static_cast<int>(mapping.output.height);
}

// The pixels of the whole picture not mirrored, as a copy rounds them; empty for any other quad.
SDL_Rect copiedTo(const RectQuad& quad) {
    // Mirrored quads are refused here because findRowCovers() subtracts this corner from output
    // positions to get the picture's rows and columns, which holds only when both run the same
    // way.
    if (quad.uLeft != 0 || quad.uRight != 1 || quad.vTop != 0 || quad.vBottom != 1) return SDL_Rect{0, 0, 0, 0};
    const int left = roundToPixel(quad.left), top = roundToPixel(quad.top);
    return SDL_Rect{left, top, roundToPixel(quad.right) - left, roundToPixel(quad.bottom) - top};
}

}  // namespace

void FrameRecording::drawTriangles(const engine::TextureRef& texture, std::span<const engine::Vertex> vertices,
                                   engine::BlendMode blend) {
    // Counted before the early returns, so calls_ includes draws that leave no step behind.
    ++calls_;
    if (engine::showsNothing(vertices)) return;
    const SDL_Rect reach = reachOf(vertices);
    if (reach.w <= 0 || reach.h <= 0) return;
    if (drawCount_ == draws_.size()) draws_.emplace_back();
    Draw& draw = draws_[drawCount_];
    draw.kind = texture.kind;
    draw.picture = texture.picture;
    draw.image = texture.image;
    draw.imageVersion = texture.imageVersion;
    draw.blend = blend;
    // An offset, not a pointer: vertices_ may move its storage as later draws append to it.
    draw.firstVertex = vertices_.size();
    draw.vertexCount = vertices.size();
    draw.reach = reach;
    draw.clip = currentClip();
    const std::optional<RectQuad> quad = plainQuad(texture, vertices, blend);
    draw.coversOutput = quad && coversOutput(*quad, mapping_);
    draw.copiedTo = quad ? copiedTo(*quad) : SDL_Rect{0, 0, 0, 0};
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());

    // Covers what decides the draw's pixels apart from the mapping, which ChangedTiles::compare()
    // checks for itself. The clip is included because the same vertices under another clip show
    // different pixels.
    Fingerprint print;
    print.add(texture.kind);
    print.add(texture.picture);
    print.add(texture.image);
    print.add(texture.imageVersion);
    print.add(blend);
    print.add(vertices.data(), vertices.size_bytes());
    print.add(draw.clip);
    draw.fingerprint = print.value();

    steps_.push_back(Step{Op::Draw, drawCount_});
    ++drawCount_;
}

void FrameRecording::pushClip(const engine::Rect& worldRect) {
    // The clip is kept in two forms: in pixels, cut to the enclosing clip, for working out
    // reaches, and as the given world rectangle for replay() to hand to the canvas.
    const SDL_Rect rect = mapping_.toPixelRect(worldRect);
    clipStack_.push_back(clipStack_.empty() ? rect : sharedPixels(clipStack_.back(), rect));
    steps_.push_back(Step{Op::PushClip, clips_.size()});
    clips_.push_back(worldRect);
}

void FrameRecording::popClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
    // Recorded even when clipStack_ was already empty, so replay() passes on the same sequence of
    // calls.
    steps_.push_back(Step{Op::PopClip, 0});
}

namespace {

// Where a triangle's part of the texture box `kept` can land: the box of
// the kept corners carried by the triangle's own texture-to-pixel map, cut
// to the triangle's box; the triangle's box when its texture coordinates
// span no area.
SDL_FRect keptLanding(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, const UvBox& kept) {
    const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
    const float top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    const double du1 = b.u - a.u, dv1 = b.v - a.v, du2 = c.u - a.u, dv2 = c.v - a.v;
    const double det = du1 * dv2 - du2 * dv1;
    // det is twice the triangle's signed area in texture space, and the divisor below. Written as
    // a negation, the test also catches a det that is not a number.
    if (!(std::abs(det) > 1e-12)) return SDL_FRect{left, top, right - left, bottom - top};
    // Pixels moved per unit of u and of v. With corners (0, 0), (100, 0) and (0, 50) at texture
    // points (0, 0), (1, 0) and (0, 1), xu is 100 and yv is 50, so a kept u from 0.25 to 0.75
    // lands on x from 25 to 75.
    const double xu = ((b.x - a.x) * dv2 - (c.x - a.x) * dv1) / det, xv = (du1 * (c.x - a.x) - du2 * (b.x - a.x)) / det;
    const double yu = ((b.y - a.y) * dv2 - (c.y - a.y) * dv1) / det, yv = (du1 * (c.y - a.y) - du2 * (b.y - a.y)) / det;
    double kl = 1e30, kr = -1e30, kt = 1e30, kb = -1e30;
    for (const float u : {kept.u0, kept.u1}) {
        for (const float v : {kept.v0, kept.v1}) {
            const double x = a.x + xu * (u - a.u) + xv * (v - a.v), y = a.y + yu * (u - a.u) + yv * (v - a.v);
            kl = std::min(kl, x), kr = std::max(kr, x), kt = std::min(kt, y), kb = std::max(kb, y);
        }
    }
    const auto l = static_cast<float>(std::max<double>(left, kl)), r = static_cast<float>(std::min<double>(right, kr));
    const auto t = static_cast<float>(std::max<double>(top, kt)), d = static_cast<float>(std::min<double>(bottom, kb));
    // The width or height comes out negative when the kept part misses the triangle;
    // fitToPictures() skips such results.
    return SDL_FRect{l, t, r - l, d - t};
}

}  // namespace

// Asks `fitOf` how each textured draw will be made and adjusts its reach, and for a copy its
// fingerprint. ChangedTiles reads both, so this has to run before the frame is compared.
void FrameRecording::fitToPictures(
    const std::function<PictureFit(const Draw&, const std::optional<RectQuad>&)>& fitOf) {
    std::vector<PixelVertex>& pixels = fitScratch_;
    for (std::size_t i = firstShown_; i < drawCount_; ++i) {
        Draw& draw = draws_[i];
        if (draw.kind == engine::TextureRef::Kind::None || draw.vertexCount < 3) continue;
        pixels.clear();
        bool finite = true;
        for (std::size_t k = 0; k < draw.vertexCount; ++k) {
            const engine::Vertex& v = vertices_[draw.firstVertex + k];
            const engine::Vec2 p = mapping_.toPixels(v.position);
            finite =
                finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.uv.x) && std::isfinite(v.uv.y);
            pixels.push_back(PixelVertex{p.x, p.y, v.uv.x, v.uv.y, static_cast<float>(v.color.r),
                                         static_cast<float>(v.color.g), static_cast<float>(v.color.b),
                                         static_cast<float>(v.color.a)});
        }
        // Nothing can be narrowed from coordinates that are not finite, so the draw keeps the
        // reach and fingerprint it was recorded with.
        if (!finite) continue;
        const std::optional<RectQuad> quad =
            pixels.size() == 6 ? asRectQuad(std::span<const PixelVertex, 6>(pixels.data(), 6)) : std::nullopt;
        const PictureFit fit = fitOf(draw, quad);
        if (fit.copy) {
            const CopyPlan& plan = *fit.copy;
            // The vertices' positions are left out in favour of the plan's rectangles: a picture
            // that moves by a fraction of a pixel but still gets the same plan counts as
            // unchanged.
            Fingerprint print;
            print.add(std::uint64_t{0xC0B1});  // a snapped copy: nothing else hashes this first
            print.add(draw.kind);
            print.add(draw.picture);
            print.add(draw.image);
            print.add(draw.imageVersion);
            print.add(draw.blend);
            print.add(plan.source);
            print.add(plan.target);
            print.add(vertices_[draw.firstVertex].color);
            print.add(draw.clip);
            draw.fingerprint = print.value();
            // An empty reach makes both fingerprintTiles() and replay() pass over the draw.
            draw.reach = plan.empty() ? SDL_Rect{0, 0, 0, 0} : sharedPixels(draw.clip, plan.target);
            continue;
        }
        if (!fit.kept) continue;
        // Only the kept part of the picture is drawn (the canvas cuts every triangle to it).
        float left = std::numeric_limits<float>::max(), top = left;
        float right = std::numeric_limits<float>::lowest(), bottom = right;
        for (std::size_t k = 0; k + 2 < pixels.size(); k += 3) {
            const SDL_FRect land = keptLanding(pixels[k], pixels[k + 1], pixels[k + 2], *fit.kept);
            if (!(land.w >= 0 && land.h >= 0)) continue;
            left = std::min(left, land.x), right = std::max(right, land.x + land.w);
            top = std::min(top, land.y), bottom = std::max(bottom, land.y + land.h);
        }
        // Still inside out when no triangle contributed, which means that nothing of the draw
        // lands anywhere.
        if (!(right >= left && bottom >= top)) {
            draw.reach = SDL_Rect{0, 0, 0, 0};
            continue;
        }
        const auto low = [](float v) { return static_cast<int>(std::clamp(std::floor(v) - 1, -1e7f, 1e7f)); };
        const auto high = [](float v) { return static_cast<int>(std::clamp(std::ceil(v) + 1, -1e7f, 1e7f)); };
        const SDL_Rect box{low(left), low(top), high(right) - low(left), high(bottom) - low(top)};
        // Cut to the earlier reach, so this step can shrink it but not let it grow past the clip.
        draw.reach = sharedPixels(draw.reach, box);
    }
}

void FrameRecording::hideCovered(const std::function<bool(const Draw&)>& isOpaque) {
    // The test sees i before the decrement, so the body runs from drawCount_ - 1 down to
    // firstShown_ without the unsigned index wrapping. If draws 1 and 3 of 5 are opaque covers, 3
    // is met first and draws 0 to 2 are hidden.
    for (std::size_t i = drawCount_; i-- > firstShown_;) {
        if (draws_[i].coversOutput && isOpaque(draws_[i])) {
            firstShown_ = i;
            return;
        }
    }
}

// Finds for each output row the topmost draw that hides all below it there, so drawing that row
// can start from it. It builds on firstShown_, so hideCovered() has to run before it.
void FrameRecording::findRowCovers(
    const std::function<bool(const Draw&, int row, int from, int to)>& opaqueRow,
    const std::function<bool(const Draw&, int width, int height, int from, int to)>& mayCover) {
    const int width = static_cast<int>(mapping_.output.width), height = static_cast<int>(mapping_.output.height);
    rowStarts_.clear();
    if (width <= 0 || height <= 0) return;
    std::vector<bool> covered(static_cast<std::size_t>(height), false);
    int left = height;
    // Goes from the top draw down and stops once all rows are covered. The draw at firstShown_ is
    // left out, since rows start there anyway.
    for (std::size_t i = drawCount_; i-- > firstShown_ + 1 && left > 0;) {
        const Draw& draw = draws_[i];
        const SDL_Rect& to = draw.copiedTo;
        // The copy must span the full width. The last two arguments are the picture's columns that
        // show: a copy at x = -20, 900 wide, on an output of 800 shows columns 20 to 820.
        if (to.w <= 0 || to.x > 0 || to.x + to.w < width || !mayCover(draw, to.w, to.h, -to.x, width - to.x)) continue;
        for (int y = std::max(0, to.y); y < std::min(height, to.y + to.h); ++y) {
            if (covered[static_cast<std::size_t>(y)] || !opaqueRow(draw, y - to.y, -to.x, width - to.x)) continue;
            // Filled at the first covered row, so an empty rowStarts_ means that no row has a
            // cover of its own.
            if (rowStarts_.empty()) rowStarts_.assign(static_cast<std::size_t>(height), firstShown_);
            rowStarts_[static_cast<std::size_t>(y)] = i;
            covered[static_cast<std::size_t>(y)] = true;
            --left;
        }
    }
    // Each band of rows is drawn on its own: a few rows are not worth one.
    for (std::size_t y = 0; y < rowStarts_.size();) {
        std::size_t end = y + 1;
        while (end < rowStarts_.size() && rowStarts_[end] == rowStarts_[y]) ++end;
        // Going back to firstShown_ is correct for any row, as it merely draws more beneath the
        // cover.
        if (end - y < kLeastCoveredRows) std::fill(rowStarts_.begin() + y, rowStarts_.begin() + end, firstShown_);
        y = end;
    }
}

std::size_t FrameRecording::rowStart(int row) const {
    // Rows without an entry start at firstShown_, which leaves out nothing that shows.
    if (rowStarts_.empty() || row < 0 || static_cast<std::size_t>(row) >= rowStarts_.size()) return firstShown_;
    return rowStarts_[static_cast<std::size_t>(row)];
}

void FrameRecording::replay(engine::Canvas& canvas, const SDL_Rect& area, std::size_t from) const {
    from = std::max(from, firstShown_);
    // Clip steps are passed on even when the draws between them are skipped, so pushes and pops
    // reach the canvas in their recorded order and each draw meets its own clip.
    for (const Step& step : steps_) {
        switch (step.op) {
            case Op::PushClip:
                canvas.pushClip(clips_[step.index]);
                break;
            case Op::PopClip:
                canvas.popClip();
                break;
            case Op::Draw: {
                const Draw& draw = draws_[step.index];
                // An empty reach intersects nothing, so such draws drop out here. A draw that
                // touches `area` is issued whole, not cut to it, so keeping pixels outside
                // unchanged is up to the caller.
                if (step.index < from || SDL_HasIntersection(&draw.reach, &area) == SDL_FALSE) break;
                canvas.drawTriangles(draw.texture(), std::span(vertices_).subspan(draw.firstVertex, draw.vertexCount),
                                     draw.blend);
                break;
            }
        }
    }
}

}  // namespace holiday
