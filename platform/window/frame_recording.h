// One frame's drawing kept as a list instead of drawn: each call's
// triangles with their texture, blend and clip, the output pixels the call
// can reach and a fingerprint of all of it. Comparing two frames' lists
// tells which parts of the output changed (changed_tiles.h); the list is
// then drawn again over just those parts, or over all of the output.
//
// What cannot show is left out: a call whose vertices are all clear (a node
// at opacity 0) or span no area (scaled to nothing), one that reaches no
// pixel of the output inside its clip, and everything under the last
// opaque picture that covers the whole output. Nothing left out costs
// pixel work, loads a picture or counts in the fingerprints. Rows of the
// output that an unscaled picture covers opaquely from edge to edge (the
// sand of a beach) are drawn from that picture up.
#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/canvas.h"
#include "platform/window/pixel_mapping.h"
#include "platform/window/rect_quad.h"

namespace holiday {

class FrameRecording final : public engine::Canvas {
public:
    // Fewer rows than this, covered by one picture, are drawn as the rows around them.
    static constexpr std::size_t kLeastCoveredRows = 16;

    struct Draw {
        engine::TextureRef::Kind kind = engine::TextureRef::Kind::None;
        engine::PictureId picture = engine::kNoPicture;
        const engine::Image* image = nullptr;  // valid while the frame's nodes are
        std::uint64_t imageVersion = 0;
        engine::BlendMode blend = engine::BlendMode::Alpha;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        SDL_Rect reach{0, 0, 0, 0};  // output pixels it may touch, clip included
        SDL_Rect clip{0, 0, 0, 0};   // the clip in force, in output pixels
        std::uint64_t fingerprint = 0;
        // The whole of a picture in its own colours over all of the output,
        // no clip in force: it hides everything under it if it is opaque.
        bool coversOutput = false;
        // The whole of a picture in its own colours, upright and not
        // mirrored, no clip in force, over these output pixels (else empty):
        // it hides what is under its opaque rows.
        SDL_Rect copiedTo{0, 0, 0, 0};

        engine::TextureRef texture() const;
    };
    enum class Op { Draw, PushClip, PopClip };
    struct Step {
        Op op = Op::Draw;
        std::size_t index = 0;  // into draws() for Op::Draw, into the clips for Op::PushClip
    };

    // Starts an empty frame for an output of this mapping.
    void begin(const PixelMapping& mapping);

    void drawTriangles(const engine::TextureRef& texture, std::span<const engine::Vertex> vertices,
                       engine::BlendMode blend) override;
    void pushClip(const engine::Rect& worldRect) override;
    void popClip() override;

    // What the canvas draws of a draw's picture (FrameRenderer asks its texture store).
    struct PictureFit {
        // The copy a quad is drawn as, when its pixels depend on nothing
        // else (SdlCanvas::snappedCopy).
        std::optional<CopyPlan> copy;
        // The part of the picture held (trimmed of its clear margins).
        std::optional<UvBox> kept;
    };
    // Fits each shown draw to its picture (`fitOf` is given the draw's quad
    // when it is one): a copy planned is fingerprinted by the plan and
    // reaches its target alone, so that a picture moved or scaled by less
    // than a pixel changes nothing on screen; any other draw of a trimmed
    // picture reaches only where its kept part can land.
    void fitToPictures(const std::function<PictureFit(const Draw&, const std::optional<RectQuad>&)>& fitOf);
    // Leaves out everything under the last draw that covers the output and
    // whose picture `isOpaque` (asked only of such draws, last first).
    void hideCovered(const std::function<bool(const Draw&)>& isOpaque);
    // Finds, for each output row, the topmost draw that covers all of it
    // with opaque pixels: `opaqueRow(draw, row, from, to)` tells whether the
    // picture row `row`'s pixels [from, to) are opaque, asked of the copies
    // over the output's whole width for which `mayCover(draw, width, height,
    // from, to)` holds: the picture is width x height (the copy is unscaled)
    // and keeps its columns [from, to) (a picture trimmed narrower covers no row).
    void findRowCovers(const std::function<bool(const Draw&, int row, int from, int to)>& opaqueRow,
                       const std::function<bool(const Draw&, int width, int height, int from, int to)>& mayCover);
    // The draw the output row `row` is drawn from (its cover, else the first shown).
    std::size_t rowStart(int row) const;

    const PixelMapping& mapping() const { return mapping_; }
    // The draws that show, bottom first.
    std::span<const Draw> draws() const { return {draws_.data() + firstShown_, drawCount_ - firstShown_}; }
    // Every call the frame made, shown or not.
    std::size_t calls() const { return calls_; }

    // Draws the frame again on `canvas`, leaving out the calls that cannot
    // reach `area` (in output pixels) and those before draw `from`: what
    // remains draws the same pixels there.
    void replay(engine::Canvas& canvas, const SDL_Rect& area, std::size_t from = 0) const;

private:
    SDL_Rect currentClip() const;
    SDL_Rect reachOf(std::span<const engine::Vertex> vertices) const;
    std::optional<RectQuad> plainQuad(const engine::TextureRef& texture, std::span<const engine::Vertex> vertices,
                                      engine::BlendMode blend) const;

    PixelMapping mapping_;
    std::vector<Step> steps_;
    // Only the first drawCount_ belong to this frame (the vector keeps its storage).
    std::vector<Draw> draws_;
    std::size_t drawCount_ = 0;
    std::size_t firstShown_ = 0;
    std::vector<std::size_t> rowStarts_;  // by output row; empty: all from firstShown_
    std::size_t calls_ = 0;
    std::vector<engine::Vertex> vertices_;
    std::vector<PixelVertex> fitScratch_;
    std::vector<engine::Rect> clips_;  // every clip pushed this frame, in order
    std::vector<SDL_Rect> clipStack_;  // the clips in force, in pixels
};

}  // namespace holiday
