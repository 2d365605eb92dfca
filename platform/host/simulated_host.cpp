/*
 * Answers the game's host calls from a table of scripted answers and a set of absent methods, both
 * kept under one mutex. In window mode a video call only leaves a request behind; the per-frame
 * tick turns it into a start time and later into the reward. Changes are made under the lock and
 * told to the listener after it is released, so a listener may call back into the host without
 * deadlock.
 */
#include "platform/host/simulated_host.h"

#include <thread>
#include <vector>

#include "bridge/reward_callbacks.h"

namespace holiday {
namespace {

bool isWindowReadyQuery(std::string_view method) {
    return method == "isLoadinterstitialAd" || method == "isIconLoaded";
}

constexpr const char* kWindowReadyQueries[] = {"isLoadinterstitialAd", "isIconLoaded"};

}  // namespace

void SimulatedHost::tell(const ScriptCommand& line) const {
    if (listener_) listener_(line);
}

void SimulatedHost::answer(const std::string& method, std::string value) {
    {
        std::lock_guard lock(mutex_);
        // Each of the two setters clears the other's entry, so a method is never both answered and
        // missing.
        missing_.erase(method);
        answers_[method] = value;
    }
    tell(HostAnswer{method, std::move(value), false});
}

void SimulatedHost::makeMissing(const std::string& method) {
    {
        std::lock_guard lock(mutex_);
        answers_.erase(method);
        missing_.insert(method);
    }
    tell(HostAnswer{method, {}, true});
}

void SimulatedHost::reward(RewardCallback which) {
    // The listener hears of the callback before it runs, so its line comes ahead of anything the
    // callback causes.
    tell(Reward{which});
    fireReward(which);
}

// The caller must hold mutex_; locking here would deadlock, as std::mutex is not recursive.
bool SimulatedHost::isMissing(std::string_view method) const { return missing_.find(method) != missing_.end(); }

bool SimulatedHost::callVoid(const engine::host::Method& method, std::span<const engine::host::Arg>) {
    std::lock_guard lock(mutex_);
    if (isMissing(method.name)) return false;
    // Requests made before the next tick merge into one, and a request during a video is ignored,
    // though the call still counts as found.
    if (mode_ == Mode::Window && method.name == "RewardVideoAD" && !videoStartedAt_) videoRequested_ = true;
    return true;
}

engine::host::StringResult SimulatedHost::callString(const engine::host::Method& method,
                                                     std::span<const engine::host::Arg>) {
    std::lock_guard lock(mutex_);
    if (isMissing(method.name)) return {};
    // A scripted answer comes before the timed "YES", so a script can keep an ad unready in the
    // window.
    if (auto it = answers_.find(method.name); it != answers_.end()) return {true, it->second};
    if (mode_ == Mode::Window && isWindowReadyQuery(method.name) && adsReady_) return {true, "YES"};
    return {true, std::string()};
}

void SimulatedHost::fireReward(RewardCallback which) {
    const auto call = [which] {
        switch (which) {
            case RewardCallback::Loaded:
                Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardADLoaded(nullptr, nullptr);
                break;
            case RewardCallback::Failed:
                Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnRewardAdFailedToLoad(nullptr, nullptr);
                break;
            case RewardCallback::Earned:
                Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr);
                break;
        }
    };
#ifdef __EMSCRIPTEN__
    // A page served without cross-origin isolation has no threads: the
    // callback still goes through the main-thread queue, from this thread.
    call();
#else
    std::thread host(call);
    host.join();
#endif
}

void SimulatedHost::tick(double now) {
    bool reportLoaded = false, grant = false;
    std::vector<std::string> becameReady;
    {
        std::lock_guard lock(mutex_);
        now_ = now;
        if (mode_ != Mode::Window) return;
        if (!loadedReported_) reportLoaded = loadedReported_ = true;
        // The answers that change now, unless the script answers them itself.
        if (!adsReady_ && now_ >= kAdsReadyAfter) {
            adsReady_ = true;
            // A method the script has answered or removed is left out: its answer does not change
            // now, so there is nothing to tell.
            for (const char* method : kWindowReadyQueries)
                if (answers_.find(method) == answers_.end() && !isMissing(method)) becameReady.emplace_back(method);
        }
        // The video starts at this frame's time, not at the call's: a request picked up at 10.0 is
        // rewarded by the first tick at or after 13.0.
        if (videoRequested_) {
            videoRequested_ = false;
            videoStartedAt_ = now;
        }
        if (videoStartedAt_ && now - *videoStartedAt_ >= kVideoLength) {
            videoStartedAt_.reset();
            grant = true;
        }
    }
    for (std::string& method : becameReady) tell(HostAnswer{std::move(method), "YES", false});
    if (reportLoaded) reward(RewardCallback::Loaded);
    if (grant) reward(RewardCallback::Earned);
}

bool SimulatedHost::isVideoPlaying() const {
    std::lock_guard lock(mutex_);
    return videoStartedAt_.has_value();
}

double SimulatedHost::videoProgress() const {
    std::lock_guard lock(mutex_);
    if (!videoStartedAt_) return 0;
    // Measured from the last tick's time, so it moves once a frame: 1.5 seconds into the video
    // gives 0.5.
    return std::min(1.0, (now_ - *videoStartedAt_) / kVideoLength);
}

}  // namespace holiday
