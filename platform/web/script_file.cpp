/*
 * Reads a script to its end before any of it is played and gives back either its commands in order
 * or nothing: the first bad line drops what was gathered so far.
 */
#include "platform/web/script_file.h"

#include <fstream>

#include "platform/script/line_reader.h"
#include "platform/script/script_parser.h"

namespace holiday {

std::optional<std::vector<ScriptCommand>> readScriptFile(const std::filesystem::path& file, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "holiday: cannot read the script " << file.string() << '\n';
        return std::nullopt;
    }
    std::vector<ScriptCommand> commands;
    LineReader reader(in, kMaxScriptLine);
    while (auto line = reader.next()) {
        if (line->tooLong) {
            err << "line " << line->number << ": line is longer than " << kMaxScriptLine << " bytes\n";
            return std::nullopt;
        }
        ParsedLine parsed = parseScriptLine(line->text);
        if (!parsed.ok()) {
            err << "line " << line->number << ": " << parsed.error << '\n';
            return std::nullopt;
        }
        // A line may parse well and still hold no command. It adds no entry, so a command's place
        // in the result is not its line number.
        if (parsed.command) commands.push_back(std::move(*parsed.command));
    }
    return commands;
}

}  // namespace holiday
