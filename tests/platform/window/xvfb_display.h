// A virtual X display of its own for a test: Xvfb started on a free display
// number (it writes the number once it accepts connections), DISPLAY set to
// it meanwhile, the server ended and DISPLAY put back at the end.
#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace window_tests {

class XvfbDisplay {
public:
    // A 1280 x 1024 screen; no window manager runs on it.
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Empty when Xvfb is not installed or did not start (why() says).
    const std::string& name() const { return name_; }
    const std::string& why() const { return why_; }

private:
    pid_t server_ = -1;
    std::string name_;
    std::string why_;
    std::optional<std::string> savedDisplay_;
};

}  // namespace window_tests
