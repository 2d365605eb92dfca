// The asset manifest: one line per file the game loads, "KIND SIZE NAME".
// Read by the generator (what to make) and by the tests (what must exist).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

enum class Kind { Picture, Effect, Music, Particle, Font };

struct Entry {
    Kind kind = Kind::Picture;
    int width = 0;   // pictures only
    int height = 0;  // pictures only
    std::string name;
    int line = 0;  // 1-based line in the manifest, for messages
    // The short title of the section it is in: a comment line right above an
    // entry opens a section, titled up to any ':' or '(' ("Main menu", "Tile
    // screens"). The engine's asset groups are these sections.
    std::string section;
};

struct Manifest {
    std::vector<Entry> entries;
    std::vector<std::string> errors;  // "line N: message", empty when the text is valid
};

std::optional<Kind> kindFromWord(std::string_view word);
std::string_view kindWord(Kind kind);

// Parses manifest text. Every malformed line is reported; duplicates too.
Manifest parseManifest(std::string_view text);

// Reads and parses a manifest file; a missing file is one error.
Manifest readManifest(const std::string& path);

}  // namespace assets
