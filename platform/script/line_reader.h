// Reads a script one line at a time without ever holding more than a
// bounded line in memory. A longer line is handed out, marked too long, as
// soon as the limit is passed (an endless line must not hang the reader);
// asked for more, the reader skips the rest of it first. A UTF-8 byte-order
// mark at the start of the input is not part of the first line. A read error
// ends the input and is kept for the caller to report.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace holiday {

struct ScriptLine {
    std::size_t number = 0;
    std::string text;
    bool tooLong = false;
};

class LineReader {
public:
    LineReader(std::istream& in, std::size_t maxLength) : in_(in), maxLength_(maxLength) {}
    // The next line, or nothing at the end of the input or after a read error.
    std::optional<ScriptLine> next();
    // Why reading stopped early; empty when the input simply ended.
    const std::string& readError() const { return readError_; }

private:
    int get();
    void skipByteOrderMark();
    void skipRestOfLine();

    std::istream& in_;
    std::size_t maxLength_;
    std::size_t number_ = 0;
    bool insideLongLine_ = false;
    std::string pending_;  // bytes read ahead at the start, not yet handed out
    std::string readError_;
};

}  // namespace holiday
