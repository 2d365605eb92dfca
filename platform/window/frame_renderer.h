// Draws frames with one SDL renderer: the output cleared to black
// (unless an opaque picture covers it all, see SdlCanvas), a
// node tree (normally the director's running scene) and, while the simulated
// host plays a rewarded video, the video overlay on top. Also reads the
// output back for screenshots.
//
// Every frame is recorded first (frame_recording.h), which leaves out what
// cannot show, then drawn from the recording. A frame in which no node
// changed (Node::drawRevision), on the same output, is not recorded again.
//
// Drawing only what changed (a software window, whose pixels stay between
// frames): the recording is compared with the last one (changed_tiles.h)
// and drawn again over the changed parts alone, which are then all the
// window needs to show. A menu with a few moving pictures costs a fraction
// of a whole frame, a screen that stands still nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/resources/texture_cache.h"
#include "platform/window/changed_tiles.h"
#include "platform/window/frame_recording.h"
#include "platform/window/pixel_mapping.h"
#include "platform/window/sdl_canvas.h"
#include "platform/window/sdl_textures.h"

namespace engine {
class Node;
}

namespace holiday {

class VideoOverlay;

class FrameRenderer {
public:
    // `softwareTarget` tells, each frame, what the software renderer draws
    // into (when it is one), for the pictures the affine rasteriser draws there.
    explicit FrameRenderer(SDL_Renderer* renderer, std::function<SDL_Surface*()> softwareTarget = {});
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Paints `root` (nothing but black when null) and the overlay when a
    // video progress is given. Returns the number of nodes painted.
    std::size_t render(const engine::Node* root, std::optional<double> videoProgress = std::nullopt);
    std::size_t renderRunningScene(std::optional<double> videoProgress = std::nullopt);

    // Only for outputs that keep their pixels from one frame to the next.
    void drawChangesOnly(bool on);
    // What is shown was lost (a window uncovered): the next frame is
    // recorded afresh and drawn whole.
    void redrawAll() {
        changes_.forget();
        recorded_ = false;
    }
    // The output pixels the last render drew: the whole output unless
    // drawing changes only; nothing when the frame was the same as before.
    std::span<const SDL_Rect> drawnParts() const { return drawn_; }
    bool drewWholeOutput() const;

    // The design area of the director's view on this renderer's output.
    PixelMapping mapping() const;
    // What is drawn so far, as RGBA rows from the top; empty when the
    // renderer cannot read it back.
    engine::Image capture() const;

    TextureStore& textures() { return textures_; }

private:
    // Whether the last recording still shows `root` as it is.
    bool recordingHolds(const engine::Node* root, const PixelMapping& map, std::optional<double> videoProgress) const;
    void record(const engine::Node* root, const PixelMapping& map, std::optional<double> videoProgress);
    void renderChanges(const PixelMapping& map, SDL_Surface* target);
    // `area` drawn from the recording band by band (rows that an opaque
    // picture covers are drawn from it up).
    void drawArea(const PixelMapping& map, SDL_Surface* target, const SDL_Rect& area);

    SDL_Renderer* renderer_;
    std::function<SDL_Surface*()> softwareTarget_;
    TextureStore textures_;
    SdlCanvas canvas_;
    std::unique_ptr<VideoOverlay> overlay_;  // made on first use, once the assets are known
    bool changesOnly_ = false;
    FrameRecording recording_;
    // What the recording was made of.
    bool recorded_ = false;
    const engine::Node* recordedRoot_ = nullptr;
    std::uint64_t recordedRevision_ = 0;
    std::optional<double> recordedVideo_;
    std::size_t recordedNodes_ = 0;
    std::uint64_t sceneStackChanges_ = 0;
    ChangedTiles changes_;
    SDL_Surface* lastTarget_ = nullptr;  // a new target (a resized window) holds nothing yet
    std::vector<SDL_Rect> drawn_;
};

}  // namespace holiday
