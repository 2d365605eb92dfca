#include "app/saved_keys.h"

#include <iterator>
#include <limits>

#include "app/globals.h"
#include "engine/storage/user_default.h"

namespace app {

std::string levelPlayKey(int activity) { return "LevelPlay" + std::to_string(activity); }
std::string invitationKey(int category) { return "Invitation_key_" + std::to_string(category); }
std::string dressupKey(int category) { return "dressup_key_" + std::to_string(category); }

bool isActivityNumber(int n) { return n >= kFirstActivity && n <= kLastActivity; }

void readLevelValues() {
    auto& store = engine::UserDefault::instance();
    for (int n = kFirstActivity; n <= kLastActivity; ++n)
        LevelValue[n] = store.getClampedIntegerForKey(levelPlayKey(n), 0);
}

void countLevelPlay() {
    auto& store = engine::UserDefault::instance();
    const int activity = Which_View_Redirect;
    const std::string key = levelPlayKey(activity);
    // A counter stored beyond an int is at its end, not back at the start.
    const int count = store.getClampedIntegerForKey(key, 0);
    if (count < std::numeric_limits<int>::max()) store.setIntegerForKey(key, count + 1);
    // The copy only has room for small activity numbers; others are counted
    // in the store alone.
    if (activity >= 0 && activity < static_cast<int>(std::size(LevelValue))) {
        LevelValue[activity] = store.getClampedIntegerForKey(key, 0);
    }
}

void recordCompletedStart() {
    auto& store = engine::UserDefault::instance();
    if (store.getBoolForKey(kFirstTimeRateUs, false)) {
        RateUsManage = true;
    } else {
        store.setBoolForKey(kFirstTimeRateUs, true);
    }
}

}  // namespace app
