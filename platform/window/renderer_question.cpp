/*
 * Keeps the display's OpenGL name in a two-line file, key then answer, for a later start to use.
 * The constructor computes the key and starts the probe. The first call of answer() reads the
 * file, then leaves a background thread to wait for the probe and rewrite the file if the answer
 * differs.
 */
#include "platform/window/renderer_question.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace holiday {
namespace {

// The OpenGL stacks' files: the dispatch libraries, the vendors' and
// Mesa's drivers.
constexpr std::array<const char*, 7> kGlFiles = {
    "libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libGLX_nvidia.so.0", "libEGL_mesa.so.0", "dri", "libgallium.so"};

// A file that cannot be examined adds nothing to the key, so its later appearance changes the key.
// stat follows symbolic links, so pointing a link at another file does too.
std::string identityOf(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return {};
    return file.string() + ":" + std::to_string(status.st_ino) + ":" + std::to_string(status.st_size) + ":" +
           std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + ";";
}

}  // namespace

std::string rendererQuestionKey() {
    std::string key;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        key += std::string(variable) + "=" + (value != nullptr ? value : "") + ";";
    }
    for (const char* folder : {"/usr/lib/" HOLIDAY_LIBRARY_ARCHITECTURE, "/usr/lib64", "/usr/lib", "/usr/local/lib"}) {
        for (const char* name : kGlFiles) key += identityOf(std::filesystem::path(folder) / name);
    }
    return key;
}

std::optional<std::optional<std::string>> keptRenderer(const std::filesystem::path& folder, const std::string& key) {
    std::ifstream in(folder / RendererQuestion::kFileName);
    std::string keptKey, answer;
    if (!std::getline(in, keptKey) || keptKey != key || !std::getline(in, answer)) return std::nullopt;
    if (answer == "none") return std::optional<std::string>();
    // The prefix keeps a renderer that is itself called "none" apart from no OpenGL; "gl " with no
    // name after it counts as nothing kept.
    if (answer.rfind("gl ", 0) == 0 && answer.size() > 3) return std::optional<std::string>(answer.substr(3));
    return std::nullopt;
}

void keepRenderer(const std::filesystem::path& folder, const std::string& key,
                  const std::optional<std::string>& answer) {
    const std::filesystem::path file = folder / RendererQuestion::kFileName;
    std::filesystem::path fresh = file;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << key << '\n' << (answer ? "gl " + *answer : std::string("none")) << '\n';
        // A failed write returns before the rename, leaving the earlier answer in place.
        if (!out.flush()) return;
    }
    std::error_code ignored;
    std::filesystem::rename(fresh, file, ignored);
}

RendererQuestion::RendererQuestion(std::filesystem::path folder)
    : folder_(std::move(folder)), key_(rendererQuestionKey()), probe_(OpenGlProbe::start()) {}

RendererQuestion::~RendererQuestion() {
    // The thread uses folder_, key_ and probe_, so it must end before they are destroyed.
    if (check_.joinable()) check_.join();
}

std::optional<std::optional<std::string>> RendererQuestion::answer() {
    auto kept = keptRenderer(folder_, key_);
    // Once started, check_ stays joinable until the destructor, so later calls read the file again
    // but start no second thread.
    if (!check_.joinable()) {
        check_ = std::thread([this, kept] {
            const std::optional<std::string> fresh = probe_.answer();
            if (!kept || fresh != *kept) keepRenderer(folder_, key_, fresh);
        });
    }
    return kept;
}

}  // namespace holiday
