// The dress-up check sheet: the girl wearing each of the fifty items, one
// picture per item, made from the generated files at the places and in the
// order the game shows them, with each item's wardrobe thumbnail beside it.
// A look at it shows at once whether every item sits where it belongs.
#pragma once

#include <filesystem>
#include <string>

#include "assets/tools/label_font.h"

namespace assets {

// Reads the pictures from `res` and writes the sheet to `out` (a PNG).
bool writeDressupSheet(const std::filesystem::path& res, const LabelFont& font, const std::filesystem::path& out,
                       std::string& error);

}  // namespace assets
