/*
 * Routes engine log messages into a list, dropping Info ones, until destruction restores the
 * earlier sink; nested captures must therefore end in reverse order.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
    engine::resetWarnOnce();
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
        if (level != engine::LogLevel::Info) warnings_.emplace_back(message);
    });
}

LogCapture::~LogCapture() { engine::setLogSink(std::move(previous_)); }

// A message containing the needle twice counts once.
int LogCapture::count(const std::string& needle) const {
    return static_cast<int>(std::count_if(warnings_.begin(), warnings_.end(),
                                          [&](const std::string& w) { return w.find(needle) != std::string::npos; }));
}

}  // namespace testing_support
