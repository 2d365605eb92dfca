/*
 * Resolves asset names to regular files under the search root and reads files whole, up to a size
 * limit. lookUp() gives either a path or a reason in words that can complete a message about the
 * file, while the reading functions answer any failure with an empty optional.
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
    // Compares whole path parts: "a..b" passes, but "a/../b" is refused even though it would stay
    // inside the folder.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

std::string kindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::fifo:
            return "a named pipe";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            return "a device";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return "something unreadable";
    }
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setSearchRoot(const std::filesystem::path& root) { root_ = root; }

FileUtils::Lookup FileUtils::lookUp(std::string_view name) const {
    if (!isSafeRelativeName(name)) return {std::nullopt, "its name is not a path inside the assets folder"};
    std::filesystem::path full = root_ / std::filesystem::path{std::string(name)};
    std::error_code ec;
    // Links are followed: what counts is what reading would open.
    const std::filesystem::file_type type = std::filesystem::status(full, ec).type();
    if (type == std::filesystem::file_type::regular) return {std::move(full), {}};
    // Tested before ec, because status() may set an error code for a missing file too, and that
    // case deserves the plainer message.
    if (type == std::filesystem::file_type::not_found) return {std::nullopt, "not found under " + root_.string()};
    if (ec) return {std::nullopt, "it cannot be looked at (" + ec.message() + ")"};
    return {std::nullopt, "it is " + kindOf(type) + ", not a regular file"};
}

std::optional<std::string> FileUtils::readFile(std::string_view name, std::size_t maxBytes) const {
    const auto path = fullPathFor(name);
    if (!path) return std::nullopt;
    return readWholeFile(*path, maxBytes);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file of exactly maxBytes is accepted. The size is checked before the buffer is allocated,
    // so an oversized file costs no memory.
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // A file that shrank after its size was taken gives a short read and counts as a failure. An
    // empty file succeeds with an empty string.
    if (static_cast<std::size_t>(in.gcount()) != data.size()) return std::nullopt;
    return data;
}

}  // namespace engine
