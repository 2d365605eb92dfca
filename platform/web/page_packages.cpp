/*
 * Passes the page's package state on to the game session. The constructor fetches the group names
 * once, gives the session a way to hurry a group, and makes the first copy; later calls of copyIn
 * refresh each group until the page reports all packages in.
 */
#include "platform/web/page_packages.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/headless/game_session.h"

// HolidayPackages is the page's (asset_packages.js).
EM_JS(char*, holiday_package_groups, (), { return stringToNewUTF8(HolidayPackages.groups().join("\n")); });
EM_JS(int, holiday_group_arrived, (const char* group), { return HolidayPackages.groupArrived(UTF8ToString(group)); });
EM_JS(double, holiday_group_progress, (const char* group),
      { return HolidayPackages.groupProgress(UTF8ToString(group)); });
EM_JS(void, holiday_hurry, (const char* group), { HolidayPackages.hurry(UTF8ToString(group)); });
EM_JS(int, holiday_all_packages_in, (), { return HolidayPackages.allArrived(); });

namespace holiday {
namespace {

// The share of a download in whole hundredths: what the waiting bar can
// show, and a line in the recording at most every hundredth.
float shownProgress(double progress) {
    // A NaN counts as 0, since fmax drops it. Rounding goes down, so 0.996 shows as 0.99 and a
    // group still loading doesn't reach 1 early.
    return static_cast<float>(std::floor(std::fmin(std::fmax(progress, 0.0), 1.0) * 100) / 100);
}

}  // namespace

PagePackages::PagePackages(GameSession& session) : session_(session) {
    char* names = holiday_package_groups();
    std::istringstream lines(names);
    // The stream has its own copy, so the buffer that stringToNewUTF8 allocated can go.
    std::free(names);
    for (std::string group; std::getline(lines, group);) groups_.push_back(group);
    session_.setAssetsHurry([](std::string_view group) { holiday_hurry(std::string(group).c_str()); });
    copyIn();
}

void PagePackages::copyIn() {
    if (allIn_) return;
    for (const std::string& group : groups_) {
        const bool arrived = holiday_group_arrived(group.c_str()) != 0;
        session_.setAssets({group, arrived, arrived ? 1.0f : shownProgress(holiday_group_progress(group.c_str()))});
    }
    // Set after the loop, so the last arrivals still reach the session before later calls return
    // early.
    allIn_ = holiday_all_packages_in() != 0;
}

}  // namespace holiday
