#include "platform/options.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace holiday {
namespace {

std::optional<std::uint64_t> parseUnsigned(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<engine::Size> parseWindow(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = parseUnsigned(text.substr(0, x));
    const auto h = parseUnsigned(text.substr(x + 1));
    if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) return std::nullopt;
    return engine::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

std::optional<RendererChoice> parseRenderer(const std::string& text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "gpu") return RendererChoice::Gpu;
    if (text == "software") return RendererChoice::Software;
    return std::nullopt;
}

}  // namespace

std::string usage() {
    return "usage: holiday [--headless] [--script FILE|-] [--monkey N [--guided]] [--data-dir DIR] [--assets DIR]\n"
           "               [--window WxH] [--renderer auto|gpu|software] [--screenshot-dir DIR] [--seed N]\n";
}

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "holiday";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "holiday";
    }
    // Never a folder shared between users, such as one under /tmp.
    if (const passwd* user = ::getpwuid(::geteuid());
        user != nullptr && user->pw_dir != nullptr && *user->pw_dir == '/') {
        return std::filesystem::path(user->pw_dir) / ".local" / "share" / "holiday";
    }
    return {};
}

std::filesystem::path defaultAssetsDir(const std::filesystem::path& programPath) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(programPath, ec);
    // build/<preset>/holiday (or deeper): climb until a folder holds assets/res.
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const auto candidate = dir / "assets" / "res";
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
        if (dir == dir.root_path()) break;
    }
    return "assets/res";
}

ParsedOptions parseOptions(const std::vector<std::string>& args, const std::filesystem::path& programPath) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    bool dataSet = false, assetsSet = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            return &args[++i];
        };
        const std::string* v = nullptr;
        if (a == "--help" || a == "-h") {
            parsed.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!(v = value())) return parsed.error = "--script needs a file name or -", parsed;
            o.script = *v;
        } else if (a == "--monkey") {
            if (!(v = value()) || !parseUnsigned(*v)) return parsed.error = "--monkey needs a number of events", parsed;
            o.monkeyEvents = parseUnsigned(*v);
        } else if (a == "--guided") {
            o.guided = true;
        } else if (a == "--data-dir") {
            if (!(v = value()) || v->empty()) return parsed.error = "--data-dir needs a folder", parsed;
            o.dataDir = *v;
            dataSet = true;
        } else if (a == "--assets") {
            if (!(v = value()) || v->empty()) return parsed.error = "--assets needs a folder", parsed;
            o.assetsDir = *v;
            assetsSet = true;
        } else if (a == "--window") {
            if (!(v = value()) || !parseWindow(*v)) return parsed.error = "--window needs WxH, e.g. 1280x720", parsed;
            o.window = *parseWindow(*v);
        } else if (a == "--renderer") {
            if (!(v = value()) || !parseRenderer(*v))
                return parsed.error = "--renderer needs auto, gpu or software", parsed;
            o.renderer = *parseRenderer(*v);
        } else if (a == "--screenshot-dir") {
            if (!(v = value()) || v->empty()) return parsed.error = "--screenshot-dir needs a folder", parsed;
            o.screenshotDir = *v;
        } else if (a == "--seed") {
            if (!(v = value()) || !parseUnsigned(*v)) return parsed.error = "--seed needs a whole number", parsed;
            o.seed = parseUnsigned(*v);
        } else {
            return parsed.error = "unknown option " + a, parsed;
        }
    }
    if (o.script && o.monkeyEvents) parsed.error = "--script and --monkey cannot be used together";
    if (o.guided && !o.monkeyEvents && parsed.error.empty()) parsed.error = "--guided goes with --monkey N";
    if (!dataSet) o.dataDir = defaultDataDir();
    if (o.dataDir.empty() && parsed.error.empty())
        parsed.error =
            "no data folder: neither HOME nor XDG_DATA_HOME is set and the user has no home; pass --data-dir DIR";
    if (!assetsSet) o.assetsDir = defaultAssetsDir(programPath);
    return parsed;
}

}  // namespace holiday
