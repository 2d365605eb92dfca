#include "platform/script/line_reader.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace holiday {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

// Through the stream, not its buffer: the stream turns a failing read (a
// folder, EIO) into its bad state instead of letting the exception escape.
int LineReader::get() {
    if (!pending_.empty()) {
        const int c = static_cast<unsigned char>(pending_.front());
        pending_.erase(0, 1);
        return c;
    }
    if (!readError_.empty()) return kEnd;
    errno = 0;
    const int c = in_.get();
    if (c == kEnd && in_.bad()) readError_ = errno != 0 ? std::strerror(errno) : "read error";
    return c;
}

// Bytes that only start like the mark stay the first line's.
void LineReader::skipByteOrderMark() {
    std::string start;
    for (const char expected : std::string_view(kByteOrderMark)) {
        const int c = get();
        if (c == kEnd) break;
        start.push_back(static_cast<char>(c));
        if (c != static_cast<unsigned char>(expected)) break;
    }
    if (start != kByteOrderMark) pending_ = std::move(start);
}

void LineReader::skipRestOfLine() {
    for (int c = get(); c != kEnd && c != '\n'; c = get()) {
    }
    insideLongLine_ = false;
}

std::optional<ScriptLine> LineReader::next() {
    if (insideLongLine_) skipRestOfLine();
    if (number_ == 0) skipByteOrderMark();
    ScriptLine line;
    bool any = false;
    for (int c = get(); c != kEnd; c = get()) {
        any = true;
        if (c == '\n') break;
        if (line.text.size() == maxLength_) {
            line.tooLong = true;
            insideLongLine_ = true;
            break;
        }
        line.text.push_back(static_cast<char>(c));
    }
    if (!any) return std::nullopt;
    line.number = ++number_;
    return line;
}

}  // namespace holiday
