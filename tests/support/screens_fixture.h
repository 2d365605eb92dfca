// The game fixture with what the navigation tests keep asking: the scene
// stack by class, the scene changes made, taps on nodes, tiles by activity.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "activities/placeholder/placeholder_activity.h"
#include "engine/scene/director.h"
#include "tests/support/game_fixture.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

namespace testing_support {

// A placeholder activity that counts the touches reaching its own handler.
class TouchCountingActivity : public PlaceholderActivity {
public:
    using PlaceholderActivity::PlaceholderActivity;
    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override {
        ++touches;
        return PlaceholderActivity::onTouchBegan(touch, event);
    }
    int touches = 0;
};

struct SceneChange {
    engine::Director::SceneOp op;
    std::string screen;
    bool operator==(const SceneChange&) const = default;
};

class ScreensTest : public GameTest {
protected:
    void SetUp() override;

    // Screen classes of the stack, bottom first.
    std::vector<std::string> stack() const;
    // Scene changes since the last call, oldest first.
    std::vector<SceneChange> takeSceneChanges();
    // How many scenes showing `screen` were opened (run, replaced or pushed) so far.
    int openings(std::string_view screen) const;

    static engine::Vec2 centreOf(const engine::Node* node);
    void tapNode(const engine::Node* node) { engine().tap(centreOf(node)); }
    // Touch down and up on the node with no frame between (two taps in one frame).
    void tapWithoutFrame(const engine::Node* node) const;

    // The tile of `activity` in the running scene.
    engine::ui::Button* tile(int activity);
    // Scrolls the tile's view to show the tile in its middle (as far as it goes).
    engine::ui::Button* tileInView(int activity);
    void tapTile(int activity);
    // Frames until `done` holds, at most `seconds` of game time; whether it did.
    bool runUntil(const std::function<bool()>& done, double seconds);

    // Runs a placeholder of activity n as the only scene.
    PlaceholderActivity* openPlaceholder(int activity);
    // The activity number of the running activity (a placeholder, or an
    // activity's own class by its row in the table); 0 when another screen runs.
    int runningActivity() const;
    TouchCountingActivity* openTouchCounting(int activity);

private:
    std::vector<SceneChange> changes_;
    std::vector<SceneChange> allChanges_;
};

}  // namespace testing_support
