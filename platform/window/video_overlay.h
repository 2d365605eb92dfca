// What the simulated host shows while its rewarded video plays: the game
// dimmed, a "Video playing" caption and a bar filling with the video's
// progress. The renderer paints it over the scene; it is not part of the
// game's scene graph, so the game's dumps and input never see it.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/canvas.h"

namespace engine {
class Label;
}

namespace holiday {

class VideoOverlay {
public:
    static constexpr engine::Color4B kDim{0, 0, 0, 170};
    static constexpr engine::Color4B kBarBack{90, 90, 90, 230};
    static constexpr engine::Color4B kBarFill{255, 200, 40, 255};
    static constexpr engine::Size kBarSize{600, 24};

    // The caption uses the game's font from the asset path.
    VideoOverlay();
    ~VideoOverlay();
    VideoOverlay(const VideoOverlay&) = delete;
    VideoOverlay& operator=(const VideoOverlay&) = delete;

    // `progress` 0..1 (clamped); `screen` is the design size.
    void paint(engine::Canvas& canvas, engine::Size screen, double progress) const;

    // Where the bar lies on a screen of this design size.
    static engine::Rect barRect(engine::Size screen);

private:
    engine::RefPtr<engine::Label> caption_;
};

}  // namespace holiday
