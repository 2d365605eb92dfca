// Fuzz entry for the input-script reader, parser and writer: any bytes read
// back as numbered lines that rebuild the input, and every line either parses
// to a command the engine can take (finite points, bounded times), which the
// recorder's writer writes as a line that reads back as the same command,
// or fails with a short message.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/script/line_reader.h"
#include "platform/script/script_parser.h"
#include "platform/script/script_writer.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMaxErrorBytes = 200;

bool isFinite(engine::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void checkCommand(const holiday::ScriptCommand& command) {
    std::visit(
        [](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, holiday::Wait>) {
                require(c.seconds >= 0 && c.seconds <= 86400);
            } else if constexpr (std::is_same_v<T, holiday::TouchAt> || std::is_same_v<T, holiday::Tap>) {
                require(isFinite(c.point));
            } else if constexpr (std::is_same_v<T, holiday::Drag>) {
                require(isFinite(c.from) && isFinite(c.to) && c.moves >= 1);
            } else if constexpr (std::is_same_v<T, holiday::Screenshot>) {
                require(!c.name.empty() && c.name.front() != '.' && c.name.find('/') == std::string::npos);
            }
        },
        command);
}

// A small limit, so that long lines are common: each is cut at the limit
// exactly and the count goes on.
void readWithSmallLimit(const std::string& input) {
    constexpr std::size_t kLimit = 64;
    std::istringstream in(input);
    holiday::LineReader reader(in, kLimit);
    std::size_t expected = 1;
    while (const auto line = reader.next()) {
        require(line->number == expected++);
        require(line->text.size() <= kLimit);
        if (line->tooLong) require(line->text.size() == kLimit);
    }
    require(reader.readError().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    readWithSmallLimit(input);

    std::istringstream in(input);
    holiday::LineReader reader(in, holiday::kMaxScriptLine);
    std::string rebuilt;
    bool cut = false;
    while (const auto line = reader.next()) {
        if (line->number > 1) rebuilt += '\n';
        rebuilt += line->text;
        cut = cut || line->tooLong;
        const holiday::ParsedLine parsed = holiday::parseScriptLine(line->text);
        if (parsed.ok()) {
            if (parsed.command) {
                checkCommand(*parsed.command);
                // Written and read again, it is written the same: nothing was lost.
                const std::string written = holiday::scriptLine(*parsed.command);
                const holiday::ParsedLine again = holiday::parseScriptLine(written);
                require(again.ok() && again.command && again.command->index() == parsed.command->index());
                require(holiday::scriptLine(*again.command) == written);
            }
        } else {
            require(!parsed.command);
            require(parsed.error.size() <= kMaxErrorBytes);
        }
    }
    if (!cut) {
        std::string_view rest(input);
        if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
        require(rest == rebuilt || rest == rebuilt + "\n");
    }
    return 0;
}
