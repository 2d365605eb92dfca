#include "engine/resources/texture_cache.h"

#include <stb_image.h>

#include "engine/base/log.h"
#include "engine/resources/file_utils.h"

namespace engine {
namespace {

std::optional<Size> readPictureSize(std::string_view name) {
    const auto path = FileUtils::instance().fullPathFor(name);
    int w = 0, h = 0, channels = 0;
    if (!path || stbi_info(path->c_str(), &w, &h, &channels) == 0 || w <= 0 || h <= 0) {
        warnOnce(std::string("picture:") + std::string(name),
                 "picture \"" + std::string(name) + "\" is missing or unreadable; drawing nothing");
        return std::nullopt;
    }
    return Size{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Image> decode(std::string_view name) {
    const auto path = FileUtils::instance().fullPathFor(name);
    if (!path) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path->c_str(), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        warnOnce(std::string("decode:") + std::string(name), "picture \"" + std::string(name) + "\" cannot be decoded");
        return std::nullopt;
    }
    Image image{w, h, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    return image;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::optional<Size> TextureCache::pictureSize(std::string_view name) {
    auto it = sizes_.find(name);
    if (it == sizes_.end()) it = sizes_.emplace(std::string(name), readPictureSize(name)).first;
    return it->second;
}

const Image* TextureCache::image(std::string_view name) {
    auto it = images_.find(name);
    if (it == images_.end()) it = images_.emplace(std::string(name), decode(name)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<Image> TextureCache::take(std::string_view name) {
    const auto it = images_.find(name);
    if (it == images_.end()) return decode(name);
    return std::move(images_.extract(it).mapped());
}

void TextureCache::clear() {
    sizes_.clear();
    images_.clear();
}

}  // namespace engine
