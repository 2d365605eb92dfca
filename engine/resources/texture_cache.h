// Pictures by file name. Sizes come from the file header (no decoding), so
// the headless game knows every sprite's size without loading pixels.
// Decoded pixels are kept only when asked for with image(); a renderer takes
// them with take() and holds them in its own form.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

class TextureCache {
public:
    static TextureCache& instance();

    // The picture's pixel size; nothing when the file is missing or its header
    // cannot be read, with one warning per file name.
    std::optional<Size> pictureSize(std::string_view name);
    // Decoded RGBA pixels, loaded once per name and kept; null when unreadable.
    const Image* image(std::string_view name);
    // The decoded pixels handed over, not kept: what image() holds for the
    // name, else a fresh decode. For a renderer that keeps its own copy
    // (a texture), so the pixels are not held twice.
    std::optional<Image> take(std::string_view name);
    // How many pictures' decoded pixels are held.
    std::size_t heldImageCount() const { return images_.size(); }
    void clear();

private:
    std::map<std::string, std::optional<Size>, std::less<>> sizes_;
    std::map<std::string, std::optional<Image>, std::less<>> images_;
};

}  // namespace engine
