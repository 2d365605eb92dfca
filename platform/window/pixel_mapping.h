// The exact fit of the design area onto an output of any pixel size: x
// stretches by W / design width, y by H / design height and flips (design y
// runs up, pixel rows down). The aspect ratio is not kept.
#pragma once

#include <SDL2/SDL_rect.h>

#include "engine/base/geometry.h"

namespace holiday {

// The nearest whole pixel, held within +-1e7 (far beyond any output) so
// that wild coordinates still give sane integers; not-a-number gives 0.
int roundToPixel(float value);

// The pixels two rectangles share; empty (at `a`'s corner) when none.
SDL_Rect sharedPixels(const SDL_Rect& a, const SDL_Rect& b);

struct PixelMapping {
    engine::Size design{1024, 768};
    engine::Size output{1024, 768};

    engine::Vec2 toPixels(engine::Vec2 designPoint) const {
        return {designPoint.x * output.width / design.width,
                (design.height - designPoint.y) * output.height / design.height};
    }
    // The pixels a world rectangle covers, edges rounded to the nearest pixel
    // boundary so that neighbouring rectangles neither overlap nor leave gaps.
    SDL_Rect toPixelRect(const engine::Rect& designRect) const;
};

}  // namespace holiday
