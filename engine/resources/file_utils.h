// Finds asset files by name under one search root (the program's --assets).
// Names are relative paths inside the root; absolute names and names that
// climb out of the root are refused, since some names come from data files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    void setSearchRoot(const std::filesystem::path& root);
    const std::filesystem::path& searchRoot() const { return root_; }

    // Full path of the named asset, or nothing when it is not a regular file
    // inside the root.
    std::optional<std::filesystem::path> fullPathFor(std::string_view name) const;
    bool isFileExist(std::string_view name) const { return fullPathFor(name).has_value(); }

    // Whole file contents; nothing when missing, unreadable or over maxBytes.
    std::optional<std::string> readFile(std::string_view name, std::size_t maxBytes) const;

private:
    std::filesystem::path root_ = ".";
};

// Reads a whole file by path; nothing when missing, unreadable or over maxBytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
