// Coverage masks for text pictures: one byte of coverage per pixel, rows top
// to bottom, and the few operations a styled label needs (glyph merging,
// stroke widening, shear, colouring into an image).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct Image;

struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    Mask() = default;
    Mask(int w, int h);
    std::uint8_t at(int x, int y) const;
    // Takes the maximum with a w x h block placed at (x, y); parts outside are dropped.
    void maxWith(const std::uint8_t* block, int w, int h, int x, int y);
    // Places `other` at (x, y) the same way.
    void maxWith(const Mask& other, int x, int y);
};

// Widens every covered pixel to a disc of `radius` pixels (bold, outlines).
Mask dilate(const Mask& mask, int radius);
// Slants the mask: each row moves right by `slope` times its height above
// the bottom row (italics); pixels pushed past the right edge are dropped.
Mask shear(const Mask& mask, float slope);
// Paints `colour`, weighted by the mask, over the image at offset (dx, dy);
// straight (not premultiplied) alpha.
void paint(Image& image, const Mask& mask, Color4B colour, int dx, int dy);

}  // namespace engine
