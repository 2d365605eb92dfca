/*
 * Derives the game's assets folder from the program's own path and tells what a folder lacks. The
 * program's location gives a short list of candidates, of which the first existing folder is
 * taken. That choice looks at existence alone; the contents are checked separately, against the
 * manifest built into the program. Disk checks take an error_code, so a path that cannot be
 * examined counts as absent.
 */
#include "platform/assets_folder.h"

#include <system_error>

#include "assets/tools/manifest.h"
#include "assets/tools/manifest_text.h"

#ifndef HOLIDAY_ASSETS_FROM_BIN
#error "HOLIDAY_ASSETS_FROM_BIN: the installed assets folder relative to the program's (through CMake)"
#endif

namespace holiday {
namespace {

// Missing files named in the message; the rest are counted.
constexpr std::size_t kNamedMissing = 3;

// Five missing files a to e give "a, b, c, ..."; exactly three give "a, b, c" without the dots.
std::string missingList(const std::vector<std::string>& missing) {
    std::string list;
    for (std::size_t i = 0; i < missing.size() && i < kNamedMissing; ++i) list += (i ? ", " : "") + missing[i];
    if (missing.size() > kNamedMissing) list += ", ...";
    return list;
}

}  // namespace

std::filesystem::path programLocation(const std::filesystem::path& programPath) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(programPath, ec);
    return exe;
}

std::vector<std::filesystem::path> assetsFolderCandidates(const std::filesystem::path& program) {
    const std::filesystem::path folder = program.parent_path();
    // Normalising works on the text alone: ../share/holiday from /opt/game/bin becomes
    // /opt/game/share/holiday. This candidate is listed without a look at the disk.
    std::vector<std::filesystem::path> candidates{(folder / HOLIDAY_ASSETS_FROM_BIN).lexically_normal()};
    // build/<preset>/holiday (or deeper): climb until a folder holds assets/res.
    std::error_code ec;
    for (std::filesystem::path dir = folder; !dir.empty(); dir = dir.parent_path()) {
        const auto source = dir / "assets" / "res";
        if (std::filesystem::is_directory(source, ec)) {
            candidates.push_back(source);
            break;
        }
        // The root is its own parent, so without this stop the climb from an absolute path would
        // not end.
        if (dir == dir.root_path()) break;
    }
    return candidates;
}

std::filesystem::path findAssetsFolder(const std::filesystem::path& program) {
    std::error_code ec;
    for (const std::filesystem::path& candidate : assetsFolderCandidates(program)) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return {};
}

std::string assetsFolderProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "there is no folder " + folder.string();
    const assets::Manifest manifest = assets::parseManifest(assets::builtInManifest());
    std::vector<std::string> missing;
    for (const assets::Entry& entry : manifest.entries) {
        if (!std::filesystem::is_regular_file(folder / entry.name, ec)) missing.push_back(entry.name);
    }
    if (missing.empty()) return "";
    const std::string total = std::to_string(manifest.entries.size());
    // A folder with nothing in it gets its own wording, as it is probably the wrong folder rather
    // than a damaged one.
    if (missing.size() == manifest.entries.size())
        return folder.string() + " holds none of the game's " + total + " files (such as " + missingList(missing) + ")";
    return folder.string() + " lacks " + std::to_string(missing.size()) + " of the game's " + total +
           " files: " + missingList(missing);
}

}  // namespace holiday
