// The desktop program's stand-in for the Java host and the ad SDK. Query
// methods answer what the script told them (an empty string until then);
// a method can be made absent. Rewarded-video callbacks are fired from a host
// thread of their own, as the real host does. In the window it behaves like
// a friendly ad network: an interstitial and the icon ad become ready after a
// few seconds, a rewarded video is reported loaded at start, and a video
// request plays a short simulated video and then grants the reward.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/host/host_call.h"

namespace holiday {

enum class RewardCallback;

class SimulatedHost final : public engine::host::Backend {
public:
    enum class Mode { Headless, Window };
    explicit SimulatedHost(Mode mode) : mode_(mode) {}

    void answer(const std::string& method, std::string value);
    void makeMissing(const std::string& method);

    bool callVoid(const engine::host::Method& method, std::span<const engine::host::Arg> args) override;
    engine::host::StringResult callString(const engine::host::Method& method,
                                          std::span<const engine::host::Arg> args) override;

    // Calls the exported callback from a separate thread and waits for that
    // thread, so the hand-over to the main thread is exercised but the run
    // stays repeatable (in a web page, which has no threads, on the caller's).
    static void fireReward(RewardCallback which);

    // The window's timed behaviour, called once a frame with the game time.
    void tick(double now);
    bool isVideoPlaying() const;
    double videoProgress() const;  // 0..1 while a video plays

    static constexpr double kAdsReadyAfter = 3.0;
    static constexpr double kVideoLength = 3.0;

private:
    bool isMissing(std::string_view method) const;

    Mode mode_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> answers_;
    std::set<std::string, std::less<>> missing_;
    bool loadedReported_ = false;
    std::optional<double> videoStartedAt_;
    bool videoRequested_ = false;
    double now_ = 0;
};

}  // namespace holiday
