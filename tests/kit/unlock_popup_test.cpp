/*
 * Drives the unlock popup on a running scene with simulated taps and advanced time. The fixture
 * adds the popup with a callback that records the tag of a released button. The tests then open,
 * close or put away the layer, step the clock and compare its visibility, scale and position with
 * the recorded tags.
 */
#include "kit/unlock_popup.h"

#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

class UnlockPopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene* scene = engine().runScene();
        popup_ = kit::UnlockPopup::addTo(scene, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            // One tap must leave one tag, since the tests compare the whole vector, so other touch
            // phases are ignored.
            if (type == engine::ui::Widget::TouchEventType::ENDED)
                pressed_.push_back(dynamic_cast<engine::Node*>(sender)->getTag());
        });
    }
    // A half-grown popup, say at scale 0.5, counts as neither open nor closed.
    bool isOpen() const { return popup_.layer->isVisible() && popup_.layer->getScale() == 1.0f; }
    bool isClosed() const { return !popup_.layer->isVisible() && popup_.layer->getScale() == 0.0f; }
    kit::UnlockPopup popup_;
    std::vector<int> pressed_;
};

TEST_F(UnlockPopupTest, WaitsClosedAndTakesNoTapAtTheScreenCentre) {
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(popup_.layer->getLocalZOrder(), 1000);
    engine().tap({512, 384});
    EXPECT_TRUE(pressed_.empty());
}

TEST_F(UnlockPopupTest, OpensAfterItsDelayAndItsButtonsReport) {
    kit::openUnlockPopup(popup_.layer);
    // 0.15 s falls within the 0.2 s wait; 0.4 s more makes 0.55 s, past the 0.3 s growth.
    engine().advance(0.15);
    EXPECT_TRUE(isClosed());
    engine().advance(0.4);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(popup_.layer->getPosition(), (engine::Vec2{0, 0}));
    engine().tap({414, 210});
    engine().tap({660, 560});
    EXPECT_EQ(pressed_, (std::vector<int>{kit::UnlockPopup::kWatchTag, kit::UnlockPopup::kCloseTag}));
    kit::closeUnlockPopup(popup_.layer);
    engine().advance(0.25);
    EXPECT_TRUE(isClosed());
}

TEST_F(UnlockPopupTest, ReopeningDuringTheClosingHopLandsBackInPlace) {
    kit::openUnlockPopup(popup_.layer);
    engine().advance(0.6);
    kit::closeUnlockPopup(popup_.layer);
    engine().advance(0.1);  // half way up the closing hop
    ASSERT_GT(popup_.layer->getPositionY(), 1.0f);
    kit::openUnlockPopup(popup_.layer);
    // The interrupted hop left the layer raised, so opening must also bring it back to the origin.
    engine().advance(0.6);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(popup_.layer->getPosition(), (engine::Vec2{0, 0}));
    engine().tap({414, 210});
    EXPECT_EQ(pressed_, (std::vector<int>{kit::UnlockPopup::kWatchTag}));
}

TEST_F(UnlockPopupTest, PutAwayIsImmediate) {
    kit::openUnlockPopup(popup_.layer);
    engine().advance(0.4);
    kit::putAwayUnlockPopup(popup_.layer);
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(popup_.layer->getNumberOfRunningActions(), 0u);
    // Outlasts the rest of the opening, so an action still pending would reopen the popup here.
    engine().advance(1);
    EXPECT_TRUE(isClosed());
}

}  // namespace
