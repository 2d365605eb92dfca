// Writes small particle definition files for the particle tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace widget_tests {

// One plist entry: the key and the value element as written, e.g. "<real>1</real>".
using PlistEntries = std::vector<std::pair<std::string, std::string>>;

inline std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
inline std::string integer(long v) { return "<integer>" + std::to_string(v) + "</integer>"; }
inline std::string text(const std::string& s) { return "<string>" + s + "</string>"; }

inline void writeParticleFile(const std::filesystem::path& file, const PlistEntries& entries) {
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : entries) out << "<key>" << key << "</key>" << value << "\n";
    out << "</dict></plist>\n";
}

}  // namespace widget_tests
