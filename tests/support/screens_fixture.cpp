/*
 * Records the director's scene changes and lets tests open screens, find activity tiles and tap
 * them. SetUp installs an observer that feeds two lists: one is emptied by takeSceneChanges, the
 * other keeps growing so that openings can count over the whole test. Tile taps go from lookup by
 * number, through scrolling, to a touch at the centre of the node's world box.
 */
#include "tests/support/screens_fixture.h"

#include <algorithm>

#include "activities/placeholder/placeholder_activity.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "kit/activity_table.h"

namespace testing_support {

void ScreensTest::SetUp() {
    GameTest::SetUp();
    engine::Director::instance().setSceneObserver([this](engine::Director::SceneOp op, const engine::Scene* scene) {
        // The class name is copied, so a record stays readable after its scene is gone; a null
        // scene is recorded as an empty name.
        SceneChange change{op, scene ? std::string(scene->screenClass()) : std::string()};
        changes_.push_back(change);
        allChanges_.push_back(change);
    });
}

std::vector<std::string> ScreensTest::stack() const {
    std::vector<std::string> classes;
    for (const engine::Scene* scene : engine::Director::instance().getSceneStack()) {
        classes.emplace_back(scene->screenClass());
    }
    return classes;
}

std::vector<SceneChange> ScreensTest::takeSceneChanges() { return std::exchange(changes_, {}); }

int ScreensTest::openings(std::string_view screen) const {
    using Op = engine::Director::SceneOp;
    return static_cast<int>(std::count_if(allChanges_.begin(), allChanges_.end(), [screen](const SceneChange& c) {
        return c.screen == screen && (c.op == Op::Run || c.op == Op::Replace || c.op == Op::Push);
    }));
}

engine::Vec2 ScreensTest::centreOf(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    return {box.midX(), box.midY()};
}

void ScreensTest::tapWithoutFrame(const engine::Node* node) const {
    auto& director = engine::Director::instance();
    // The dispatcher is called directly with device coordinates, so the world centre is converted
    // first.
    const engine::Vec2 device = director.convertToUI(centreOf(node));
    director.eventDispatcher().dispatchTouch(engine::TouchPhase::Began, device);
    director.eventDispatcher().dispatchTouch(engine::TouchPhase::Ended, device);
}

engine::ui::Button* ScreensTest::tile(int activity) {
    // Tag and picture must both match: activity 7 needs tag 7 and "holiday_new_level_7.png", so
    // another button that shares the tag is passed over.
    return dynamic_cast<engine::ui::Button*>(engine().find([activity](const engine::Node& n) {
        const auto* button = dynamic_cast<const engine::ui::Button*>(&n);
        return button != nullptr && n.getTag() == activity &&
               button->getNormalImage() == "holiday_new_level_" + std::to_string(activity) + ".png";
    }));
}

engine::ui::Button* ScreensTest::tileInView(int activity) {
    engine::ui::Button* button = tile(activity);
    engine::ui::ScrollView* view = button ? engine::ui::enclosingScrollView(*button) : nullptr;
    if (view == nullptr) return button;
    const float viewHeight = view->getContentSize().height;
    const float innerHeight = view->getInnerContainerSize().height;
    // Content that fits has nothing to scroll, and going on would divide by zero or give clamp
    // reversed bounds.
    if (innerHeight <= viewHeight) return button;
    // 0 % has the container at viewHeight - innerHeight, 100 % at 0.
    const float wanted = std::clamp(viewHeight / 2 - button->getPositionY(), viewHeight - innerHeight, 0.0f);
    // With a view of 400, content of 1000 and a tile at y 700, wanted is 200 - 700 = -500, within
    // -600 to 0, which gives 100 / 600, about 16.7 %.
    view->jumpToPercentVertical((wanted - (viewHeight - innerHeight)) / (innerHeight - viewHeight) * 100);
    return button;
}

void ScreensTest::tapTile(int activity) { tapNode(tileInView(activity)); }

bool ScreensTest::runUntil(const std::function<bool()>& done, double seconds) {
    const double end = engine().time() + seconds;
    // The condition is tested before the clock, so one that already holds runs no frame, and the
    // last frame's result still counts.
    while (!done()) {
        if (engine().time() >= end) return false;
        engine().frames(1);
    }
    return true;
}

PlaceholderActivity* ScreensTest::openPlaceholder(int activity) {
    return open<PlaceholderActivity>(PlaceholderActivity::createScene(activity));
}

// A stand-in knows its number; a built activity is found by its class in the table.
int ScreensTest::runningActivity() const {
    engine::Scene* running = engine::Director::instance().getRunningScene();
    if (const auto* placeholder = screenOf<PlaceholderActivity>(running)) return placeholder->activity();
    if (running == nullptr) return 0;
    for (const kit::ActivityRow& row : kit::activityTable()) {
        if (row.className == running->screenClass()) return row.number;
    }
    return 0;
}

TouchCountingActivity* ScreensTest::openTouchCounting(int activity) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::createAutoreleased<TouchCountingActivity>(activity));
    return open<TouchCountingActivity>(scene);
}

}  // namespace testing_support
