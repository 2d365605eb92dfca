#include "platform/script/line_reader.h"

namespace holiday {

std::optional<ScriptLine> LineReader::next() {
    ScriptLine line;
    bool any = false;
    std::streambuf* buffer = in_.rdbuf();
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') break;
        if (line.text.size() < maxLength_) {
            line.text.push_back(static_cast<char>(c));
        } else {
            line.tooLong = true;
        }
    }
    if (!any) return std::nullopt;
    line.number = ++number_;
    return line;
}

}  // namespace holiday
