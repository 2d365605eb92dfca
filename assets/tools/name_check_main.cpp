// asset_name_check: compares the asset names that texts use with the manifest.
//
//   asset_name_check --manifest FILE [--code] PATH...
//
// Without --code every PATH is a document that must exist, and the manifest
// must hold exactly the files the documents name. With --code every PATH is a
// source file or a folder searched for C++ sources (missing folders are
// skipped, since not every part of the game exists yet), and every name the
// code uses must be in the manifest.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/tools/manifest.h"
#include "assets/tools/name_check.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string manifest;
    bool code = false;
    std::vector<fs::path> paths;
};

bool parseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--manifest" && i + 1 < argc) {
            options.manifest = argv[++i];
        } else if (arg == "--code") {
            options.code = true;
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            options.paths.emplace_back(arg);
        }
    }
    return !options.manifest.empty();
}

bool isSource(const fs::path& path) {
    const auto ext = path.extension();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

std::vector<fs::path> filesToRead(const Options& options, std::vector<std::string>& problems) {
    std::vector<fs::path> files;
    for (const auto& path : options.paths) {
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) {
            files.push_back(path);
        } else if (options.code && fs::is_directory(path, ec)) {
            for (const auto& item : fs::recursive_directory_iterator(path)) {
                if (item.is_regular_file() && isSource(item.path())) files.push_back(item.path());
            }
        } else if (!options.code) {
            problems.push_back("cannot read " + path.string());
        }
    }
    return files;
}

bool readInto(const fs::path& file, assets::NamedFiles& named) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    assets::collectNames(text.str(), named);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseArgs(argc, argv, options)) {
        std::cerr << "usage: asset_name_check --manifest FILE [--code] PATH...\n";
        return 2;
    }
    const auto manifest = assets::readManifest(options.manifest);
    std::vector<std::string> problems = manifest.errors;
    std::vector<std::string> listed;
    for (const auto& entry : manifest.entries) listed.push_back(entry.name);

    assets::NamedFiles named;
    for (const auto& file : filesToRead(options, problems)) {
        if (!readInto(file, named)) problems.push_back("cannot read " + file.string());
    }
    if (!options.code && named.literals.empty() && named.patterns.empty())
        problems.push_back("the documents name no asset");

    const auto found = assets::checkNames(named, listed, {.requireEveryEntryNamed = !options.code});
    problems.insert(problems.end(), found.begin(), found.end());
    for (const auto& problem : problems) std::cerr << problem << '\n';
    std::cout << named.literals.size() << " names and " << named.patterns.size() << " patterns checked against "
              << listed.size() << " manifest entries: " << (problems.empty() ? "ok" : "FAILED") << '\n';
    return problems.empty() ? 0 : 1;
}
