// A picture's kept part as premultiplied 32-bit pixels (0xAARRGGBB), the
// form the affine rasteriser samples. Made only for pictures drawn turned,
// skewed or bent in software (the rest are drawn as SDL texture copies).
#pragma once

#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
struct Image;
}

namespace holiday {

class AffinePicture {
public:
    // `part` lies within `pixels` (TextureEntry::kept).
    AffinePicture(const engine::Image& pixels, const SDL_Rect& part);

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t bytes() const { return pixels_.size() * sizeof(std::uint32_t); }
    const std::uint32_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace holiday
