// Which parts of the output one frame changes from the one before, found
// from their recordings (frame_recording.h) tile by tile: a tile's
// fingerprint combines, in drawing order, those of the draws that reach it,
// so equal fingerprints mean the same pixels. Changed tiles come back
// merged into a few rectangles, which is all a window then needs to draw
// and show.
#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <vector>

#include "platform/window/frame_recording.h"

namespace holiday {

class ChangedTiles {
public:
    static constexpr int kTileSize = 16;
    // More rectangles than this are shown as the one box around them all.
    static constexpr std::size_t kMostRects = 48;

    // The parts of `frame`'s output that may differ from the frame compared
    // before; the whole output the first time, after forget(), and when the
    // output or its mapping changes. Empty when nothing changed.
    const std::vector<SDL_Rect>& compare(const FrameRecording& frame);
    // The next frame is compared with nothing (what is shown was lost).
    void forget() { known_ = false; }
    // A frame was compared since the last forget().
    bool isKnown() const { return known_; }

private:
    void fingerprintTiles(const FrameRecording& frame);
    void mergeChanged();

    bool known_ = false;
    PixelMapping mapping_;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> tiles_, previous_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace holiday
