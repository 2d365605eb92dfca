/*
 * Makes chosen assets look late to the engine. An availability object, installed while a
 * LateAssets lives, answers from the State held there, so a change made by the test shows at the
 * next query. The destructor uninstalls it before that State is destroyed.
 */
#include "tests/support/late_assets.h"

#include <memory>

namespace testing_support {
namespace {

class LateAvailability final : public engine::AssetAvailability {
public:
    explicit LateAvailability(LateAssets::State& state) : state_(state) {}
    bool groupArrived(std::string_view group) const override { return !state_.lateGroups.contains(group); }
    float groupProgress(std::string_view group) const override {
        // Arrival wins over any progress that was set, and a late group without one reads 0.
        if (groupArrived(group)) return 1;
        auto found = state_.progress.find(group);
        return found == state_.progress.end() ? 0 : found->second;
    }
    bool fileArrived(std::string_view name) const override { return !state_.lateFiles.contains(name); }
    void hurry(std::string_view group) override { state_.hurried.emplace_back(group); }

private:
    LateAssets::State& state_;
};

}  // namespace

LateAssets::LateAssets() { engine::setAssetAvailability(std::make_unique<LateAvailability>(state_)); }

LateAssets::~LateAssets() { engine::setAssetAvailability(nullptr); }

// A name that is not late changes nothing, and one that is late both as group and as file is
// cleared from both.
void LateAssets::arrive(std::string_view groupOrFile) {
    if (auto group = state_.lateGroups.find(groupOrFile); group != state_.lateGroups.end())
        state_.lateGroups.erase(group);
    if (auto file = state_.lateFiles.find(groupOrFile); file != state_.lateFiles.end()) state_.lateFiles.erase(file);
}

}  // namespace testing_support
