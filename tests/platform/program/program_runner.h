// Runs the `holiday` program as a child process with a script on its
// standard input, and collects what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
    // Standard output split into lines, each parsed as JSON (a line that is not
    // JSON fails the test that reads it).
    std::vector<nlohmann::json> json() const;
};

// `environment` adds NAME=VALUE entries to (or replaces them in) the test's
// own; `program` is the program to run, the build's by default.
ProgramRun runHoliday(const std::vector<std::string>& args, const std::string& script,
                      const std::vector<std::string>& environment = {},
                      const std::filesystem::path& program = HOLIDAY_PROGRAM);

// From now on, programs this process starts obey file permissions even when
// it runs as root: the capabilities that override them leave its bounding
// set (this process keeps its own). False when that cannot be done.
bool childrenObeyFilePermissions();

// The text of a committed script under tests/platform/program/scripts.
std::string committedScript(const std::string& name);

// The first node of a dump, depth first, showing `image`; null when none does.
const nlohmann::json* findImage(const nlohmann::json& node, const std::string& image);

}  // namespace testing_support
