// Until the desktop renderer lands the program runs headless only.
#include <iostream>

#include "platform/window/window_runner.h"

namespace holiday {

int runWindow(const Options&) {
    std::cerr << "holiday: this build has no window yet; use --headless --script FILE\n";
    return 2;
}

void attachOffscreenScreenshots(ScriptPlayer&, const Options&) {}

}  // namespace holiday
