// Screenshots as PNG files.
#pragma once

#include <filesystem>

#include "engine/resources/texture_cache.h"

namespace holiday {

// Writes RGBA pixels (rows from the top) as a PNG, through an exclusive
// temporary file renamed into place; false, with a warning, when the image is
// empty or the file cannot be written.
bool writePng(const std::filesystem::path& file, const engine::Image& image);

}  // namespace holiday
