#include "bridge/host_answers.h"

#include <locale>
#include <sstream>

namespace host_answers {

bool isYes(const std::optional<std::string>& answer) { return answer && *answer == "YES"; }

int leadingInt(const std::optional<std::string>& answer) {
    if (!answer) return 0;
    std::istringstream stream(*answer);
    stream.imbue(std::locale::classic());
    int value = 0;
    // On overflow the stream stores the clamped limit and sets failbit; on
    // text that is no number it stores 0 and sets failbit: both read as 0.
    if (!(stream >> value)) return 0;
    return value;
}

std::string textOrEmpty(std::optional<std::string> answer) { return answer ? std::move(*answer) : std::string(); }

}  // namespace host_answers
