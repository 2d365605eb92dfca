#include "platform/script/line_reader.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>

namespace holiday {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

// The buffer itself, for speed (the stream's sentry would run per byte);
// a file buffer reports a failing read (a folder, EIO) by throwing, which
// must end the input instead of the program.
int LineReader::get() {
    if (!pending_.empty()) {
        const int c = static_cast<unsigned char>(pending_.front());
        pending_.erase(0, 1);
        return c;
    }
    if (!readError_.empty()) return kEnd;
    errno = 0;
    try {
        return in_.rdbuf()->sbumpc();
    } catch (const std::exception& failure) {
        readError_ = errno != 0 ? std::strerror(errno) : failure.what();
        if (readError_.empty()) readError_ = "read error";
        return kEnd;
    }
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
