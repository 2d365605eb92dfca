/*
 * Drives a ScrollView with simulated touches, drags, wheel notches and clock steps, then checks
 * where its inner container ends up and which events come out. The fixture prepares a picture
 * directory, a running scene and a view added to it, so a test starts with the top shown. The
 * view's listener fills events_, tiles made by the helper fill touches_, and the tests compare
 * these logs with the container's y. Touch and wheel positions are world coordinates, while the
 * container's position is in the view's own units.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/resources/file_utils.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_bar.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording_canvas.h"

using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ScrollView;
using Event = engine::ui::ScrollView::EventType;
using Touch = engine::ui::Widget::TouchEventType;

namespace {

// A 200 x 300 view at (100, 300) over a 200 x 900 container: the container's
// y runs from -600 (top shown) to 0 (bottom shown).
class ScrollViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::writePicture(dir_.path() / "tile.png", 100, 100);
        engine::FileUtils::instance().setSearchRoot(dir_.path());
        scene_ = engine().runScene();
        view_ = ScrollView::create();
        view_->setContentSize({200, 300});
        view_->setInnerContainerSize({200, 900});
        view_->setPosition(100, 300);
        // Attached after the sizes and position are set, so events raised by that sizing never
        // reach the log and the counts in the tests start clean.
        view_->addEventListener([this](engine::Ref* sender, Event type) {
            EXPECT_EQ(sender, view_);
            events_.push_back(type);
        });
        scene_->addChild(view_);
    }

    float containerY() const { return view_->getInnerContainerPosition().y; }
    int count(Event type) const { return static_cast<int>(std::count(events_.begin(), events_.end(), type)); }

    // A tile button at (x, y) in the container, logging its events.
    Button* tile(float x, float y) {
        Button* button = Button::create("tile.png");
        button->setPosition(x, y);
        button->addTouchEventListener([this](engine::Ref*, Touch type) { touches_.push_back(type); });
        // The view hands the button on to its container, so x and y are container coordinates.
        // With the container at -600, a tile at (100, 750) is centred at world (100 + 100, 300 -
        // 600 + 750) = (200, 450).
        view_->addChild(button);
        return button;
    }

    testing_support::TempDir dir_;
    engine::Scene* scene_ = nullptr;
    ScrollView* view_ = nullptr;
    std::vector<Event> events_;
    std::vector<Touch> touches_;
};

TEST_F(ScrollViewTest, SizesPlaceAndPercent) {
    EXPECT_STREQ(view_->typeName(), "ScrollView");
    EXPECT_EQ(view_->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_TRUE(view_->clipsChildren());
    EXPECT_EQ(view_->getDirection(), ScrollView::Direction::VERTICAL);
    EXPECT_EQ(containerY(), -600);  // shows the top
    EXPECT_EQ(view_->getScrolledPercentVertical(), 0);
    view_->setInnerContainerPosition({view_->getInnerContainerPosition().x, 0});
    EXPECT_EQ(view_->getScrolledPercentVertical(), 100);
    EXPECT_EQ(count(Event::SCROLLING), 1);
    EXPECT_EQ(count(Event::SCROLL_TO_BOTTOM), 1);
    // Percent counts from the top over the 600 points of travel: (-300 + 600) / 600 is 50.
    view_->setInnerContainerPosition({0, -300});
    EXPECT_FLOAT_EQ(view_->getScrolledPercentVertical(), 50);
    // One bad coordinate voids the whole call: y keeps its -300 although 10 is a valid number.
    view_->setInnerContainerPosition({NAN, 10});
    EXPECT_EQ(containerY(), -300);
    view_->scrollToTop(NAN, true);  // no time: there at the next frame
    engine().frames(1);
    EXPECT_EQ(view_->getScrolledPercentVertical(), 0);
    view_->scrollToPercentVertical(NAN, 1, false);
    // Percentages past the range are clamped, so 250 lands on the bottom.
    view_->jumpToPercentVertical(250);
    EXPECT_EQ(view_->getScrolledPercentVertical(), 100);

    view_->setContentSize({964, 500});
    // The container is at least as large as the view in each dimension: 552 widens to 964 while
    // 902 stays. Further down, NaN and -5 both fall back to the view's 964 x 500, which leaves no
    // travel and a percent of 0.
    view_->setInnerContainerSize({552, 902});
    EXPECT_EQ(view_->getInnerContainerSize(), (Size{964, 902}));
    view_->setInnerContainerSize({NAN, -5});
    EXPECT_EQ(view_->getInnerContainerSize(), (Size{964, 500}));
    EXPECT_EQ(view_->getScrolledPercentVertical(), 0);  // nothing to scroll
    view_->setContentSize({NAN, -1});
    EXPECT_EQ(view_->getContentSize(), (Size{0, 0}));
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheInnerContainer) {
    Button* button = tile(50, 50);
    button->setTag(7);
    EXPECT_EQ(button->getParent(), view_->getInnerContainer());
    // Lookup and removal through the view work on the container's children, even though the view
    // is not the button's direct parent.
    EXPECT_EQ(view_->getChildByTag(7), button);
    view_->addChild(nullptr);
    view_->removeChild(button);
    EXPECT_EQ(view_->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, ScrollToTopGlidesOnTheDirectorsClock) {
    view_->setInnerContainerPosition({0, 0});
    view_->scrollToTop(1.0f, false);
    // Half of an even one-second glide covers 300 of the 600 points. The pause below must freeze
    // it there, and the remaining 0.6 seconds then bring the total to 1.1, just past the end.
    engine().advance(0.5);
    EXPECT_NEAR(view_->getScrolledPercentVertical(), 50, 0.01);
    engine::Director::instance().pause();
    engine().advance(0.5);
    EXPECT_NEAR(view_->getScrolledPercentVertical(), 50, 0.01);
    engine::Director::instance().resume();
    engine().advance(0.6);
    EXPECT_EQ(view_->getScrolledPercentVertical(), 0);
    EXPECT_EQ(count(Event::AUTOSCROLL_ENDED), 1);
    EXPECT_EQ(count(Event::SCROLL_TO_TOP), 1);
    EXPECT_GT(count(Event::SCROLLING), 30);
    // The per-frame callback has to be gone once the glide arrives, or the view would keep being
    // updated with nothing to move.
    EXPECT_FALSE(view_->isScheduled("scroll-motion"));

    view_->setInnerContainerPosition({0, 0});
    view_->scrollToTop(1.0f, true);  // attenuated: fast first, slow at the end
    engine().advance(0.5);
    // An even glide would still be at 50 percent here; less than 20 shows that most of the way was
    // covered early.
    EXPECT_LT(view_->getScrolledPercentVertical(), 20);
    EXPECT_GT(view_->getScrolledPercentVertical(), 0);
}

TEST_F(ScrollViewTest, TheContentFollowsTheFingerThenFlingsAndStops) {
    engine().touchDown({200, 400});
    // Ten moves of 10 points carry the content from -600 to -500. Crossing the drag threshold
    // reports the start once, not once per move.
    for (int i = 1; i <= 10; ++i) engine().touchMove({200, 400 + 10.0f * i});
    EXPECT_FLOAT_EQ(containerY(), -500);
    EXPECT_EQ(count(Event::SCROLLING_BEGAN), 1);
    engine().touchUp({200, 500});
    const float released = containerY();
    engine().advance(2);
    EXPECT_GT(containerY(), released + 50);  // 600 points a second, slowing down
    EXPECT_FALSE(view_->isScrolling());
    EXPECT_EQ(count(Event::SCROLLING_ENDED), 1);

    // A finger that rests before letting go throws nothing.
    const float before = containerY();
    engine().touchDown({200, 400});
    engine().touchMove({200, 450});
    // Frames without movement let the finger's measured speed die away, so the release adds
    // nothing to the 50 points already dragged.
    engine().frames(12);
    engine().touchUp({200, 450});
    engine().advance(1);
    EXPECT_FLOAT_EQ(containerY(), before + 50);
}

TEST_F(ScrollViewTest, EndsAreHardWithoutBounceAndElasticWithIt) {
    // With bounce off, the 150 points of pull are clamped away and nothing is left to spring back.
    engine().drag({200, 500}, {200, 350}, 10);  // pulls down at the top
    engine().advance(1);
    EXPECT_EQ(containerY(), -600);

    events_.clear();
    view_->setBounceEnabled(true);
    engine().touchDown({200, 500});
    // The finger goes 100 points down and half of that counts beyond the end: -600 - 50 = -650.
    // The percent becomes -50 / 600, about -8.3, so callers can see values below 0 during a pull.
    for (int i = 1; i <= 10; ++i) engine().touchMove({200, 500 - 10.0f * i});
    EXPECT_FLOAT_EQ(containerY(), -650);  // half the pull past the end
    EXPECT_LT(view_->getScrolledPercentVertical(), 0);
    engine().touchUp({200, 400});
    EXPECT_EQ(count(Event::BOUNCE_TOP), 1);
    engine().advance(1);
    EXPECT_EQ(containerY(), -600);
    EXPECT_EQ(count(Event::SCROLLING_ENDED), 1);

    // A fling past the bottom comes back too.
    view_->setInnerContainerPosition({0, -20});
    engine().drag({200, 350}, {200, 600}, 5);
    // Long enough for both the overshoot past 0 and the return to it.
    engine().advance(2);
    EXPECT_EQ(containerY(), 0);
}

TEST_F(ScrollViewTest, ATapReachesATileAndADragCancelsIt) {
    tile(100, 750);  // world centre (200, 450)
    engine().tap({200, 450});
    EXPECT_EQ(touches_, (std::vector<Touch>{Touch::BEGAN, Touch::ENDED}));
    EXPECT_EQ(containerY(), -600);

    touches_.clear();
    engine().drag({200, 450}, {200, 454}, 2);  // within the threshold: still a tap
    EXPECT_EQ(touches_, (std::vector<Touch>{Touch::BEGAN, Touch::MOVED, Touch::MOVED, Touch::ENDED}));

    touches_.clear();
    engine().touchDown({200, 450});
    // Five points are still within the threshold, so the tile sees MOVED. The next move is 30
    // points from the touch-down: the view takes the gesture over, cancels the tile and shifts the
    // content by all 30. Later moves and the release no longer reach the tile, so no ENDED
    // follows.
    engine().touchMove({200, 455});
    engine().touchMove({200, 480});
    EXPECT_FLOAT_EQ(containerY(), -570);  // the whole way from where the finger went down
    engine().touchMove({200, 500});
    engine().touchUp({200, 500});
    EXPECT_EQ(touches_, (std::vector<Touch>{Touch::BEGAN, Touch::MOVED, Touch::CANCELED}));
}

TEST_F(ScrollViewTest, TheMouseWheelScrollsAnEighthOfTheViewANotchUpToTheEnds) {
    view_->setBounceEnabled(true);   // the wheel never pulls an elastic end
    tile(100, 750);                  // world centre (200, 450): over a tile too
    // A notch is 300 / 8 = 37.5 points, so -600 becomes -562.5. The 2.5 notches back would cover
    // 93.75 and the 100 notches down 3750, so both stop at an end.
    engine().wheel({200, 450}, -1);  // toward the user: what lies below
    EXPECT_FLOAT_EQ(containerY(), -562.5f);
    EXPECT_EQ(count(Event::SCROLLING), 1);
    engine().wheel({200, 450}, 2.5f);
    EXPECT_FLOAT_EQ(containerY(), -600);
    engine().wheel({200, 450}, -100);
    EXPECT_FLOAT_EQ(containerY(), 0);
    EXPECT_EQ(count(Event::SCROLL_TO_BOTTOM), 1);
    // Gives a bounce time to show itself; the content has to stay put.
    engine().frames(30);
    EXPECT_FLOAT_EQ(containerY(), 0);
    // Beside the view the wheel reaches nothing; it never presses a tile.
    engine().wheel({50, 450}, 3);
    EXPECT_FLOAT_EQ(containerY(), 0);
    EXPECT_TRUE(touches_.empty());
}

TEST_F(ScrollViewTest, TilesOutsideTheViewCannotBeHit) {
    tile(100, 450);  // world (200, 150): below the view, clipped away
    // The touch falls on the tile's rectangle but below the view's, which starts at y 300.
    engine().tap({200, 150});
    EXPECT_TRUE(touches_.empty());
    view_->setInnerContainerPosition({0, -300});  // now at (200, 450), inside
    engine().tap({200, 450});
    EXPECT_EQ(touches_, (std::vector<Touch>{Touch::BEGAN, Touch::ENDED}));
}

TEST_F(ScrollViewTest, AScaledViewMovesItsContentInItsOwnUnits) {
    view_->setAnchorPoint({0.5f, 0.5f});
    view_->setScale(0.5f);
    view_->setPosition(512, 384);  // world box (462, 309) to (562, 459)
    engine().touchDown({512, 320});
    // At half scale, 50 world points of finger travel are 100 points in the view's own units, so
    // the content goes from -600 to -500 and stays under the finger.
    for (int i = 1; i <= 5; ++i) engine().touchMove({512, 320 + 10.0f * i});
    EXPECT_FLOAT_EQ(containerY(), -500);
    engine().touchUp({512, 370});
}

TEST_F(ScrollViewTest, AFingerStopsMovingContentAndOffSwitchesWork) {
    view_->setInnerContainerPosition({0, 0});
    view_->scrollToTop(1.0f, false);
    engine().advance(0.25);
    engine().touchDown({200, 400});
    // Read after the touch-down, which ends the glide. The same value is the expected place for
    // the rest of the test, since neither the release nor the two switched-off drags may move the
    // content.
    const float held = containerY();
    engine().advance(0.5);
    EXPECT_EQ(containerY(), held);
    engine().touchUp({200, 400});

    view_->setDirection(ScrollView::Direction::NONE);
    engine().drag({200, 400}, {200, 500}, 5);
    EXPECT_EQ(containerY(), held);
    view_->setDirection(ScrollView::Direction::VERTICAL);
    view_->setEnabled(false);
    engine().drag({200, 400}, {200, 500}, 5);
    EXPECT_EQ(containerY(), held);
}

TEST_F(ScrollViewTest, RemovedInTheMiddleOfADrag) {
    tile(100, 750);
    engine().touchDown({200, 450});
    engine().touchMove({200, 480});
    // The 30-point move has already cancelled the tile's touch. Removing the view must not send a
    // second CANCELED, and the rest of the gesture must not reach the tile.
    view_->removeFromParent();
    engine().touchMove({200, 500});
    engine().touchUp({200, 500});
    engine().frames(2);
    EXPECT_EQ(touches_, (std::vector<Touch>{Touch::BEGAN, Touch::CANCELED}));
}

TEST_F(ScrollViewTest, DrawsAScrollBarWhenItIsOn) {
    const auto bars = [&] {
        testing_support::RecordingCanvas canvas;
        testing_support::drawTree(scene_, canvas);
        return canvas;
    };
    // No tile is added, so the single call is the bar. It is 300 * 300 / 900 = 100 tall with its
    // top at the view's top, y 600, hence its bottom at 500. It is 4 wide and ends 2 points short
    // of the right edge, hence x 294.
    const auto on = bars();
    ASSERT_EQ(on.calls.size(), 1u);
    // A third of the view for a third of the content, at the top, clipped to the view.
    EXPECT_EQ(on.extent(), (engine::Rect{100 + 200 - 6, 300 + 200, 4, 100}));
    // The loop below would pass on an empty list, so the list is checked first.
    ASSERT_FALSE(on.clips.empty());
    for (const engine::Rect& clip : on.clips) EXPECT_EQ(clip, (engine::Rect{100, 300, 200, 300}));
    view_->setScrollBarEnabled(false);
    EXPECT_FALSE(view_->isScrollBarEnabled());
    EXPECT_EQ(view_->getChildrenCount(), 1u);  // the container only
    EXPECT_TRUE(bars().calls.empty());
}

}  // namespace
