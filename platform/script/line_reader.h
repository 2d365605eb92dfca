// Reads a script one line at a time without ever holding more than a
// bounded line in memory: a longer line is skipped and reported as such.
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
    // The next line, or nothing at the end of the input.
    std::optional<ScriptLine> next();

private:
    std::istream& in_;
    std::size_t maxLength_;
    std::size_t number_ = 0;
};

}  // namespace holiday
