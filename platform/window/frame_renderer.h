// Draws frames with one SDL renderer: the output cleared to black
// (unless an opaque picture covers it all, see SdlCanvas), a
// node tree (normally the director's running scene) and, while the simulated
// host plays a rewarded video, the video overlay on top. Also reads the
// output back for screenshots.
//
// Drawing only what changed (a software window, whose pixels stay between
// frames): each frame is recorded first, compared with the last one
// (changed_tiles.h) and drawn again over the changed parts alone, which are
// then all the window needs to show. A menu with a few moving pictures
// costs a fraction of a whole frame.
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
    // What is shown was lost (a window uncovered): the next frame is drawn whole.
    void redrawAll() { changes_.forget(); }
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
    void renderChanges(const PixelMapping& map, SDL_Surface* target);

    SDL_Renderer* renderer_;
    std::function<SDL_Surface*()> softwareTarget_;
    TextureStore textures_;
    SdlCanvas canvas_;
    std::unique_ptr<VideoOverlay> overlay_;  // made on first use, once the assets are known
    bool changesOnly_ = false;
    FrameRecording recording_;
    ChangedTiles changes_;
    SDL_Surface* lastTarget_ = nullptr;  // a new target (a resized window) holds nothing yet
    std::vector<SDL_Rect> drawn_;
};

}  // namespace holiday
