/*
 * Draws a node tree in two stages: record() turns the tree and the optional video overlay into a
 * list of draws without the hidden ones, and drawArea() replays that list on the canvas. render()
 * runs both, but keeps the last list while recordingHolds() finds its inputs unchanged. Depending
 * on changesOnly_, the replay covers the whole output or just the parts that changes_ reports, and
 * drawn_ holds those parts for the caller. Recording and replay depend on the same texture store,
 * whose endFrame() therefore comes after the drawing.
 */
#include "platform/window/frame_renderer.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "platform/window/affine_picture.h"
#include "platform/window/scene_painter.h"
#include "platform/window/video_overlay.h"

namespace holiday {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::function<SDL_Surface*()> softwareTarget)
    : renderer_(renderer),
      softwareTarget_(std::move(softwareTarget)),
      textures_(renderer),
      canvas_(renderer, textures_) {}

// Defined here, where VideoOverlay is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
FrameRenderer::~FrameRenderer() = default;

PixelMapping FrameRenderer::mapping() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return PixelMapping{engine::Director::instance().getWinSize(),
                        engine::Size{static_cast<float>(w), static_cast<float>(h)}};
}

void FrameRenderer::drawChangesOnly(bool on) {
    changesOnly_ = on;
    // Frames drawn while the mode is off are not passed to changes_, so what it remembers may not
    // match the output when the mode comes on.
    changes_.forget();
}

bool FrameRenderer::drewWholeOutput() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // True only for a single rectangle equal to the output. Several parts that together cover it
    // count as partial, and so does an empty list.
    return drawn_.size() == 1 && drawn_[0].x == 0 && drawn_[0].y == 0 && drawn_[0].w == w && drawn_[0].h == h;
}

namespace {

bool sameMapping(const PixelMapping& a, const PixelMapping& b) { return a.design == b.design && a.output == b.output; }

}  // namespace

bool FrameRenderer::recordingHolds(const engine::Node* root, const PixelMapping& map,
                                   std::optional<double> videoProgress) const {
    // The root pointer alone would miss a node altered in place, which the revision catches. The
    // mapping counts because the recorded reaches and clips are in output pixels. Two absent
    // progress values compare equal, while a playing video with a new progress forces a new
    // recording.
    return recorded_ && root == recordedRoot_ && engine::Node::drawRevision() == recordedRevision_ &&
           videoProgress == recordedVideo_ && sameMapping(map, recording_.mapping());
}

void FrameRenderer::record(const engine::Node* root, const PixelMapping& map, std::optional<double> videoProgress) {
    recording_.begin(map);
    recordedNodes_ = root != nullptr ? paintTree(root, recording_) : 0;
    if (videoProgress) {
        if (!overlay_) overlay_ = std::make_unique<VideoOverlay>();
        // Painted after the tree, so the overlay lies on top. Its drawing is not part of
        // recordedNodes_.
        overlay_->paint(recording_, map.design, *videoProgress);
    }
    // Only an opaque picture hides what is under it; the one picture this
    // asks about (the topmost covering the screen) shows, so loading it costs nothing extra.
    recording_.hideCovered([this](const FrameRecording::Draw& draw) {
        const TextureEntry* entry = textures_.find(draw.texture());
        // A trimmed picture has clear margins, so even with an opaque kept part it would let the
        // draws beneath show through at its edges.
        return entry != nullptr && entry->opaque && !entry->isTrimmed();
    });
    // In software a picture moved by less than a pixel draws the same
    // pixels, and only its kept part is drawn.
    if (textures_.software()) {
        recording_.fitToPictures([this, &map](const FrameRecording::Draw& draw, const std::optional<RectQuad>& quad) {
            FrameRecording::PictureFit fit;
            const TextureEntry* entry = textures_.find(draw.texture());
            if (entry == nullptr || !entry->shows()) return fit;
            if (quad) fit.copy = SdlCanvas::snappedCopy(*quad, *entry, map.output);
            if (entry->isTrimmed()) fit.kept = entry->keptUv();
            return fit;
        });
        // Rows an opaque picture covers edge to edge hide what is under them.
        recording_.findRowCovers(
            [this](const FrameRecording::Draw& draw, int row, int from, int to) {
                const TextureEntry* entry = textures_.find(draw.texture());
                // The row and columns count from the corner of the full picture, while the affine
                // copy holds only the kept part, hence the subtractions. With kept.x 10 and kept.y
                // 20, row 25 over [10, 110) becomes row 5 over [0, 100).
                return entry != nullptr && entry->affine &&
                       entry->affine->opaqueAcross(row - entry->kept.y, from - entry->kept.x, to - entry->kept.x);
            },
            [this](const FrameRecording::Draw& draw, int width, int height, int from, int to) {
                const TextureEntry* entry = textures_.find(draw.texture());
                // Equal sizes mean the copy is unscaled, so one picture row is one output row. The
                // kept columns must contain the whole range: kept.x 10 with kept.w 100 accepts
                // [10, 110) but refuses [9, 110).
                return entry != nullptr && entry->affine && entry->fullWidth == width && entry->fullHeight == height &&
                       entry->kept.x <= from && entry->kept.x + entry->kept.w >= to;
            });
    }
    recorded_ = true;
    recordedRoot_ = root;
    // Read after painting, so a revision raised while the tree is painted would already count as
    // recorded.
    recordedRevision_ = engine::Node::drawRevision();
    recordedVideo_ = videoProgress;
}

std::size_t FrameRenderer::render(const engine::Node* root, std::optional<double> videoProgress) {
    const PixelMapping map = mapping();
    SDL_Surface* target = softwareTarget_ ? softwareTarget_() : nullptr;
    const SDL_Rect whole{0, 0, static_cast<int>(map.output.width), static_cast<int>(map.output.height)};
    drawn_.assign(1, whole);
    // With no design area there is nothing to scale by, so the output is only cleared. Forgetting
    // both the comparison and the recording makes the next usable frame start afresh.
    if (map.design.width <= 0 || map.design.height <= 0) {
        canvas_.begin(map, target);
        canvas_.clearBeforeFirstDraw();
        canvas_.finishFrame();
        changes_.forget();
        recorded_ = false;
        return 0;
    }
    // A screen that left the stack takes the pictures only it showed along.
    if (const std::uint64_t changes = engine::Director::instance().sceneStackChanges(); changes != sceneStackChanges_) {
        sceneStackChanges_ = changes;
        textures_.dropUnheld();
    }
    const bool holds = recordingHolds(root, map, videoProgress);
    if (!holds) record(root, map, videoProgress);
    if (changesOnly_) {
        // The same frame on the same pixels: nothing to draw, nothing to show.
        if (holds && target == lastTarget_ && changes_.isKnown()) {
            drawn_.clear();
            return recordedNodes_;
        }
        renderChanges(map, target);
    } else {
        drawArea(map, target, whole);
    }
    textures_.endFrame();
    return recordedNodes_;
}

void FrameRenderer::renderChanges(const PixelMapping& map, SDL_Surface* target) {
    // Must come before compare(), which would otherwise measure against pixels that the new
    // surface does not have.
    if (target != lastTarget_) changes_.forget();
    lastTarget_ = target;
    // Every picture of the frame counts as drawn, shown again or not, so
    // that the texture store keeps what is on screen.
    for (const FrameRecording::Draw& draw : recording_.draws()) textures_.find(draw.texture());
    const std::vector<SDL_Rect>& changed = changes_.compare(recording_);
    drawn_.assign(changed.begin(), changed.end());
    for (const SDL_Rect& part : drawn_) drawArea(map, target, part);
}

void FrameRenderer::drawArea(const PixelMapping& map, SDL_Surface* target, const SDL_Rect& area) {
    // Splits the area into bands of rows that share a starting draw, so each band skips the draws
    // hidden beneath its cover. If rows 0 to 3 start at draw 0 and rows 4 to 9 at draw 5, the
    // bands are y 0 with height 4 and y 4 with height 6, the second replayed from draw 5.
    for (int y = area.y; y < area.y + area.h;) {
        const std::size_t from = recording_.rowStart(y);
        int end = y + 1;
        while (end < area.y + area.h && recording_.rowStart(end) == from) ++end;
        const SDL_Rect band{area.x, y, area.w, end - y};
        canvas_.begin(map, target, band);
        canvas_.clearBeforeFirstDraw();
        recording_.replay(canvas_, band, from);
        canvas_.finishFrame();
        y = end;
    }
}

std::size_t FrameRenderer::renderRunningScene(std::optional<double> videoProgress) {
    return render(engine::Director::instance().getRunningScene(), videoProgress);
}

engine::Image FrameRenderer::capture() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return {};
    // Four bytes a pixel with no row padding, matching the pitch of w * 4 below. Widening before
    // multiplying keeps a large output from overflowing int.
    engine::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        engine::logWarning(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    // The screen is opaque whatever a window's back buffer keeps in alpha.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace holiday
