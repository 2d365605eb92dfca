// A picture's kept part as premultiplied 32-bit pixels (0xAARRGGBB), the
// form the affine rasteriser samples, with each row cut into runs of clear,
// opaque and partly clear pixels: the game's pictures are mostly solid
// drawings on a clear ground, so a copy skips the clear runs and moves the
// opaque ones whole.
#pragma once

#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
struct Image;
}

namespace holiday {

// Where a smooth stretch of `length` texels from `first` over `size` pixels
// samples, pixel by pixel: the two texels either side of the pixel's centre
// (the edge texels held beyond them) and the weight (0..256) of the second.
struct StretchTap {
    int low, high;
    std::uint32_t weight;
};
void stretchTaps(int first, int length, int size, std::vector<StretchTap>& taps);

class AffinePicture {
public:
    enum class RunKind : std::uint8_t { Clear, Opaque, Partial };
    struct Run {
        int from = 0;
        int length = 0;
        RunKind kind = RunKind::Clear;
    };

    // `part` lies within `pixels` (TextureEntry::kept).
    AffinePicture(const engine::Image& pixels, const SDL_Rect& part);

    // The texels `source` stretched smoothly to `width` x `height`: each
    // pixel blends the four texels nearest its centre (the source's edge
    // texels held beyond it), as a linear stretch does.
    AffinePicture stretched(const SDL_Rect& source, int width, int height) const;
    // One row of such a stretch: the pixels at `columns` of the row at
    // `row`, written to `out`. `scratch` keeps the row's blend between calls.
    void stretchRow(const StretchTap& row, std::span<const StretchTap> columns, std::uint32_t* out,
                    std::vector<std::uint32_t>& scratch) const;

    // The pixels with their colours no longer multiplied by their alpha
    // (0xAARRGGBB), as an SDL texture takes them.
    std::vector<std::uint32_t> straightArgb() const;

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t bytes() const { return pixels_.size() * sizeof(std::uint32_t) + runs_.size() * sizeof(Run); }
    const std::uint32_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    // Whether the pixels [from, to) of row `y` are all fully opaque.
    bool opaqueAcross(int y, int from, int to) const;

    // The runs of row `y`, left to right, covering it.
    std::span<const Run> runs(int y) const {
        return std::span<const Run>(
            runs_.data() + rowStarts_[static_cast<std::size_t>(y)],
            rowStarts_[static_cast<std::size_t>(y) + 1] - rowStarts_[static_cast<std::size_t>(y)]);
    }

private:
    AffinePicture(int width, int height);
    void findRuns();

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::vector<Run> runs_;
    std::vector<std::size_t> rowStarts_;  // height + 1 entries into runs_
};

}  // namespace holiday
