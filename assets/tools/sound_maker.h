// Makes the sound files: spoken words with festival's natural voice, everything else
// synthesized with sox, encoded to MP3 with lame (WAV files come from sox).
// Every tool runs in its repeatable mode, so the bytes do not change between
// runs on the same machine.
#pragma once

#include <filesystem>
#include <string>

#include "assets/tools/styles.h"

namespace assets {

// Writes the sound `out` (by its extension) for the style and label, using
// `work` for intermediate files. False with `error` set when a tool fails.
bool makeSound(const Style& style, const std::string& label, const std::filesystem::path& out,
               const std::filesystem::path& work, std::string& error);

}  // namespace assets
