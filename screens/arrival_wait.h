// Opening a screen whose files may still be on their way (the web page
// fetches them after its first frame). When they have all arrived the screen
// opens at once, as it always does where the files sit on disk; otherwise the
// running scene is dimmed under the splash's loading bar, which fills as they
// come, the player's touches stop there, and the screen opens on the frame
// they are in: never with a picture missing. Whatever replaces the running
// scene meanwhile (its back key) takes the wait with it.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "kit/screen.h"

namespace engine {
class ProgressTimer;
}

namespace screens {

// Runs `open` now when every group in `groups` has arrived, else once they
// have. A second wait on the same scene takes the first one's place.
void openWhenArrived(std::span<const std::string_view> groups, std::function<void()> open);

// The wait itself, on top of the scene it covers.
class ArrivalWait : public kit::Screen {
public:
    ArrivalWait(std::vector<std::string_view> groups, std::function<void()> open);
    static ArrivalWait* create(std::vector<std::string_view> groups, std::function<void()> open);
    bool init() override;
    std::string_view className() const override { return "ArrivalWait"; }
    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;

    // 0 to 100: how much of the awaited files has come.
    float shownPercentage() const;

private:
    void check();
    bool allArrived() const;
    float progress() const;

    std::vector<std::string_view> groups_;
    std::function<void()> open_;
    engine::ProgressTimer* fill_ = nullptr;
};

}  // namespace screens
