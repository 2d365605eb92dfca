/*
 * Encodes an image as PNG in memory and only then replaces the file, so a failed encoding leaves
 * an existing one as it was. Each failure is logged and returned as false.
 */
#include "platform/window/png_file.h"

#include <string>

#include <stb_image_write.h>

#include "engine/base/log.h"
#include "engine/storage/durable_file.h"

namespace holiday {
namespace {

void appendBytes(void* context, void* data, int size) {
    // The context is writePng's string; appending keeps the bytes in order however many pieces the
    // encoder hands over.
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool writePng(const std::filesystem::path& file, const engine::Image& image) {
    // The encoder reads height rows of width * 4 bytes without checking the buffer, so a shorter
    // one must stop here.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        engine::logWarning("screenshot " + file.string() + ": nothing to write");
        return false;
    }
    std::string png;
    if (stbi_write_png_to_func(appendBytes, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4) ==
        0) {
        engine::logWarning("screenshot " + file.string() + ": cannot encode the picture");
        return false;
    }
    // A fresh temporary renamed into place: a link planted under the name is
    // replaced, never written through.
    const engine::FileWriteResult written = engine::replaceFileDurably(file, png);
    if (!written.ok) {
        engine::logWarning("screenshot " + file.string() + ": " + written.error);
        return false;
    }
    return true;
}

}  // namespace holiday
