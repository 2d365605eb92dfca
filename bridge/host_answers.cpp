#include "bridge/host_answers.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace host_answers {

bool isYes(const std::optional<std::string>& answer) { return answer && *answer == "YES"; }

int wholeInt(const std::optional<std::string>& answer) {
    if (!answer) return 0;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::string_view text = *answer;
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // from_chars takes no plus sign; a stream would have.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

std::string textOrEmpty(std::optional<std::string> answer) { return answer ? std::move(*answer) : std::string(); }

}  // namespace host_answers
