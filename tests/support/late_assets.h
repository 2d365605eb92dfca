// An asset availability for tests: the groups and files named late have not
// arrived until the test says they have; everything else has. Installed for
// the object's lifetime.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset_availability.h"

namespace testing_support {

class LateAssets {
public:
    struct State {
        std::set<std::string, std::less<>> lateGroups;
        std::set<std::string, std::less<>> lateFiles;
        std::map<std::string, float, std::less<>> progress;
        std::vector<std::string> hurried;
    };

    LateAssets();
    ~LateAssets();
    LateAssets(const LateAssets&) = delete;
    LateAssets& operator=(const LateAssets&) = delete;

    void delayGroup(std::string_view group) { state_.lateGroups.emplace(group); }
    void delayFile(std::string_view file) { state_.lateFiles.emplace(file); }
    void setProgress(std::string_view group, float share) { state_.progress[std::string(group)] = share; }
    void arrive(std::string_view groupOrFile);
    // The groups a wait asked to hurry, in order.
    const std::vector<std::string>& hurried() const { return state_.hurried; }

private:
    State state_;
};

}  // namespace testing_support
