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

    struct Lookup {
        std::optional<std::filesystem::path> path;  // set when the asset can be read
        std::string problem;                        // why not, when it cannot
    };
    // Where the named asset is, or why it cannot be read: a name that leaves
    // the root, nothing under that name, or something that is not a regular
    // file (a folder, a named pipe, a device: reading those could block or
    // never end).
    Lookup lookUp(std::string_view name) const;
    // Full path of the named asset, or nothing when it is not a regular file
    // inside the root.
    std::optional<std::filesystem::path> fullPathFor(std::string_view name) const { return lookUp(name).path; }
    bool isFileExist(std::string_view name) const { return fullPathFor(name).has_value(); }

    // Whole file contents; nothing when missing, unreadable or over maxBytes.
    std::optional<std::string> readFile(std::string_view name, std::size_t maxBytes) const;

private:
    std::filesystem::path root_ = ".";
};

// Reads a whole file by path; nothing when missing, unreadable or over maxBytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
