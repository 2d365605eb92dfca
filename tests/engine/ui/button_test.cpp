/*
 * Drives a button with simulated touches and checks what comes out: the events its listener
 * receives, the picture drawn and the size it takes. The fixture writes three pictures to a
 * temporary folder, makes that folder the search root and starts a scene, so buttons can be
 * created by bare file name. Tests that use logged() share events_, which grows until it is
 * cleared, so each comparison covers everything since the last clear.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording_canvas.h"

using engine::ui::Button;
using engine::ui::Widget;
using Type = engine::ui::Widget::TouchEventType;

namespace {

class ButtonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pressed picture has its own size, so a button that measures 100 x 50 cannot have
        // taken it from down.png. The files and the search root must be in place before a test
        // creates its first button.
        testing_support::writePicture(dir_.path() / "up.png", 100, 50);
        testing_support::writePicture(dir_.path() / "down.png", 80, 40);
        testing_support::writePicture(dir_.path() / "off.png", 100, 50);
        engine::FileUtils::instance().setSearchRoot(dir_.path());
        scene_ = engine().runScene();
    }

    // A 100 x 50 button centred on (200, 100), logging its events.
    Button* logged(engine::Node* parent) {
        Button* button = Button::create("up.png", "down.png", "off.png");
        button->setPosition(200, 100);
        // The listener writes to the fixture's events_ and compares the sender with the button it
        // was added to.
        button->addTouchEventListener([this, button](engine::Ref* sender, Type type) {
            EXPECT_EQ(sender, button);
            events_.push_back(type);
        });
        parent->addChild(button);
        return button;
    }

    testing_support::TempDir dir_;
    engine::Scene* scene_ = nullptr;
    std::vector<Type> events_;
};

TEST_F(ButtonTest, SizeIsTheNormalPictures) {
    Button* button = Button::create("up.png", "down.png");
    EXPECT_EQ(button->getContentSize(), (engine::Size{100, 50}));
    EXPECT_EQ(button->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_STREQ(button->typeName(), "Button");
    EXPECT_EQ(button->getNormalImage(), "up.png");
    EXPECT_TRUE(button->isSwallowTouches());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(Button::create("")->getContentSize(), (engine::Size{0, 0}));
    EXPECT_EQ(Button::create("nowhere.png")->getContentSize(), (engine::Size{0, 0}));
}

TEST_F(ButtonTest, ReportsBeganMovedAndEndedInsideOrCanceledOutside) {
    logged(scene_);
    engine().touchDown({200, 100});
    engine().touchMove({210, 110});
    engine().touchUp({210, 110});
    EXPECT_EQ(events_, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::ENDED}));
    events_.clear();
    // The box spans x 150 to 250, and two steps put the finger at 400 and then 600. Both moves are
    // still reported from outside; the place of the release decides between ENDED and CANCELED.
    engine().drag({200, 100}, {600, 100}, 2);
    EXPECT_EQ(events_, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::MOVED, Type::CANCELED}));
}

TEST_F(ButtonTest, HitsIncludeTheEdgesOfItsWorldBox) {
    Button* button = logged(scene_);
    // Scaling works about the centre: 200 plus or minus 100 and 100 plus or minus 50 give a box
    // from (100, 50) to (300, 150).
    button->setScale(2);
    engine().tap({300, 150});  // the top-right corner of the 200 x 100 box
    engine().tap({301, 150});
    EXPECT_EQ(events_, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ButtonTest, ClaimsNothingWhenHiddenDisabledOrOffTheScene) {
    engine::Node* parent = engine::Node::create();
    scene_->addChild(parent);
    Button* button = logged(parent);
    parent->setVisible(false);
    engine().tap({200, 100});
    parent->setVisible(true);
    button->setEnabled(false);
    engine().tap({200, 100});
    button->setEnabled(true);
    button->setOpacity(0);  // transparent buttons still take touches
    engine().tap({200, 100});
    // Three taps were made, but just the last one counts: a hidden parent and a disabled button
    // each let theirs pass.
    EXPECT_EQ(events_, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    events_.clear();
    // The extra reference keeps the button alive after removeChild, so the silence below comes
    // from being off the scene and not from being destroyed.
    engine::RefPtr<Button> kept = button;
    parent->removeChild(button);
    engine().tap({200, 100});
    EXPECT_TRUE(events_.empty());
}

TEST_F(ButtonTest, SwallowsTouchesUnlessToldNot) {
    int below = 0;
    auto listener = engine::TouchListener::create();
    // The counter is raised before the comparison, so the result is true and the listener claims
    // each touch it is offered.
    listener->onTouchBegan = [&](engine::Touch&, engine::Event&) { return ++below > 0; };
    engine::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene_);
    Button* button = logged(scene_);
    engine().tap({200, 100});
    EXPECT_EQ(below, 0);
    button->setSwallowTouches(false);
    engine().tap({200, 100});
    EXPECT_EQ(below, 1);
    // Two taps give two events each, so the button gets its own touches whether or not it swallows
    // them.
    EXPECT_EQ(events_.size(), 4u);
}

TEST_F(ButtonTest, DrawsThePressedAndDisabledPictures) {
    Button* button = logged(scene_);
    const auto shown = [&] {
        testing_support::RecordingCanvas canvas;
        testing_support::drawTree(scene_, canvas);
        EXPECT_EQ(canvas.calls.size(), 1u);
        // EXPECT_EQ does not stop the test, so an empty canvas must not be indexed.
        return canvas.calls.empty() ? std::string() : canvas.calls[0].picture;
    };
    EXPECT_EQ(shown(), "up.png");
    engine().touchDown({200, 100});
    EXPECT_EQ(shown(), "down.png");
    // The box ends at x 250, so this move takes the finger off the button while it is still down.
    engine().touchMove({500, 100});
    EXPECT_EQ(shown(), "up.png");  // the finger left it
    engine().touchUp({500, 100});
    button->setEnabled(false);
    EXPECT_EQ(shown(), "off.png");
    Button* plain = Button::create("up.png");
    plain->setPosition(600, 600);
    scene_->addChild(plain);
    engine().touchDown({600, 600});
    EXPECT_EQ(plain->shownImage(), "up.png");  // no pressed picture: the normal one stays
    EXPECT_TRUE(plain->isHighlighted());
}

TEST_F(ButtonTest, TheCallbackMayRemoveTheButtonsParent) {
    engine::Node* panel = engine::Node::create();
    scene_->addChild(panel);
    Button* button = Button::create("up.png");
    button->setPosition(200, 100);
    panel->addChild(button);
    std::vector<Type> seen;
    // The listener holds references to locals of this test, so it must not run after the test
    // returns.
    button->addTouchEventListener([&](engine::Ref* sender, Type type) {
        seen.push_back(type);
        // Removing the panel takes the button off the scene inside its own callback. Reading the
        // tag through sender afterwards needs the button to outlive that removal, and the release
        // then reports nothing more.
        if (type == Type::BEGAN) panel->removeFromParent();
        EXPECT_EQ(static_cast<Button*>(sender)->getTag(), engine::Node::kInvalidTag);  // still a live object
    });
    engine().tap({200, 100});
    EXPECT_EQ(seen, (std::vector<Type>{Type::BEGAN}));
}

}  // namespace
