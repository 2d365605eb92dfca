/*
 * Turns an asset name into a path below the search root and reads files whole. A name is checked
 * as text first, then joined to the root and looked up on disk, so a refused name and a missing
 * file give the same empty result.
 */
#include "engine/resources/file_utils.h"

#include <fstream>
#include <system_error>

namespace engine {
namespace {

bool isSafeRelativeName(std::string_view name) {
    if (name.empty()) return false;
    const std::filesystem::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole components, so "a..b" passes while "a/../b" is refused even though it would
    // stay inside the root.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setSearchRoot(const std::filesystem::path& root) { root_ = root; }

std::optional<std::filesystem::path> FileUtils::fullPathFor(std::string_view name) const {
    if (!isSafeRelativeName(name)) return std::nullopt;
    std::filesystem::path full = root_ / std::filesystem::path{std::string(name)};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
    return full;
}

std::optional<std::string> FileUtils::readFile(std::string_view name, std::size_t maxBytes) const {
    const auto path = fullPathFor(name);
    if (!path) return std::nullopt;
    return readWholeFile(*path, maxBytes);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // A file that shrank after its size was taken reads short and gives nothing, not partial data;
    // an empty file gives an empty string.
    if (static_cast<std::size_t>(in.gcount()) != data.size()) return std::nullopt;
    return data;
}

}  // namespace engine
