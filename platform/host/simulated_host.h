// The desktop program's stand-in for the Java host and the ad SDK. Query
// methods answer what the script told them (an empty string until then);
// a method can be made absent. Rewarded-video callbacks are fired from a host
// thread of their own, as the real host does. In the window it behaves like
// a friendly ad network: an interstitial and the icon ad become ready after a
// few seconds, a rewarded video is reported loaded at start, and a video
// request plays a short simulated video and then grants the reward.
//
// Every change in what it answers, and every callback it makes, is told to
// its listener as the script line that would do the same (the recorder
// writes them): in the window the ads' readiness and the video's rewards
// too, so that a headless host replays them.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/host/host_call.h"
#include "platform/script/script_command.h"

namespace holiday {

class SimulatedHost final : public engine::host::Backend {
public:
    enum class Mode { Headless, Window };
    explicit SimulatedHost(Mode mode) : mode_(mode) {}

    using Listener = std::function<void(const ScriptCommand& line)>;
    // Called on the thread that made the change, outside the host's lock.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    void answer(const std::string& method, std::string value);
    void makeMissing(const std::string& method);
    // The host makes rewarded-video callback `which` (see fireReward).
    void reward(RewardCallback which);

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
    void tell(const ScriptCommand& line) const;

    Mode mode_;
    Listener listener_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> answers_;
    std::set<std::string, std::less<>> missing_;
    bool loadedReported_ = false;
    bool adsReady_ = false;  // the window's ads have become ready
    std::optional<double> videoStartedAt_;
    bool videoRequested_ = false;
    double now_ = 0;
};

}  // namespace holiday
