#include "platform/window/png_file.h"

#include <stb_image_write.h>

#include "engine/base/log.h"

namespace holiday {

bool writePng(const std::filesystem::path& file, const engine::Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        engine::logWarning("screenshot " + file.string() + ": nothing to write");
        return false;
    }
    if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        engine::logWarning("screenshot " + file.string() + ": cannot write the file");
        return false;
    }
    return true;
}

}  // namespace holiday
