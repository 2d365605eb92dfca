// The tent scene as it opens: what shows, what waits hidden or off screen,
// the panel, the ambient animation, the back key and the tap on the tent.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/widgets/particle_system.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "screens/activity_launcher.h"
#include "tests/activities/tent/tent_fixture.h"

namespace tent_testing {
namespace {

// These tests open the tent activity, let simulated time pass with advance() and compare the
// screen's nodes, state and sounds with what a child should meet up to the first pole. The
// fixture's screen pointer is set by opening, so each test opens the activity before it touches a
// node. The sound log is emptied each time it is read, so a test that wants an exact list first
// reads and drops the sounds of the opening. Times given to advance() add up, so adding a step
// shifts the moment of the checks after it.
TEST_F(TentTest, ActivityFourIsTheTentWithItsPanelStoredAndItsMoreButtonMoved) {
    screen = open<Tent_Making_View>(screens::createActivityScene(4));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(runningClass(), "Tent_Making_View");
    EXPECT_EQ(screen->getTag(), 500);
    ASSERT_NE(coinpanel_tentmakingview, nullptr);
    EXPECT_EQ(coinpanel_tentmakingview->getParent(), screen);
    EXPECT_EQ(coinpanel_tentmakingview->getLocalZOrder(), 10);
    expectAt(coinpanel_tentmakingview->moreButton, coin_panal::shiftedRight(coin_panal_layout::kMoreAt));
    EXPECT_GT(coinpanel_tentmakingview->nextButton->getPositionY(), 768);  // not on screen yet
    // Only the last sound is compared, so others may come before it. The ASSERT has to stand first
    // because back() on an empty vector is undefined.
    const auto effects = takeEffects();
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.back(), "there_you_go_01.mp3");
}

TEST_F(TentTest, AtEntryOnlyTheCampingSceneTheGirlTheFoldedTentAndTheTapHintShow) {
    openTent();
    EXPECT_EQ(screen->state.clothOpened, ClothState::Folded);
    EXPECT_EQ(screen->state.hammerStep, 0);
    EXPECT_EQ(screen->state.doorState, DoorState::Closed);
    EXPECT_EQ(screen->state.finaleReady, FinaleState::NotReady);
    EXPECT_EQ(screen->state.bagState, BagState::AtHome);
    for (const engine::Node* shown : Nodes{screen->campingBackground, screen->bird, screen->tree, screen->sceneTent,
                                           screen->girl, screen->foldedTent, screen->tapHint}) {
        EXPECT_TRUE(shows(shown));
    }
    // One or two members stand for each array here, so a part with another index is not covered by
    // this list.
    for (const engine::Node* waiting : Nodes{
             screen->closeUpBackground, screen->cloth, screen->raisedCloth, screen->tentSteps[1], screen->tentSteps[2],
             screen->tentSteps[4], screen->part3Pegs[1], screen->leftRow.hint, screen->rightRow.hint,
             screen->pegHints[1], screen->doorHint, screen->bagHint, screen->unfoldStars, screen->hammerBursts[4],
             screen->standingPegs[1], screen->drivenPegs[1], screen->targets[1], screen->swipeStart}) {
        EXPECT_FALSE(shows(waiting));
    }
    // Whatever comes later waits off screen, out of a finger's reach.
    for (const engine::Node* parked : Nodes{screen->leftRow.poles[1], screen->rightRow.poles[4], screen->pegs[3],
                                            screen->hammer, screen->sleepingBag}) {
        // maxX is the right edge of the box, so a value below 0 puts the whole part left of the
        // screen whether or not its visible flag is set.
        EXPECT_LT(parked->getBoundingBox().maxX(), 0);
    }
    // The bar starts at no height and grows with the poles of its row, reaching full scale at the
    // fourth.
    EXPECT_EQ(screen->leftRow.ridgeBar->getScaleY(), 0);
    EXPECT_EQ(screen->hammer->getLocalZOrder(), kPegZ);
    EXPECT_EQ(screen->sleepingBag->getLocalZOrder(), kBagZ);
    EXPECT_EQ(screen->doorHint->getGlobalZOrder(), 1);
    EXPECT_FLOAT_EQ(screen->girl->getScaleX(), 0.7f);
}

TEST_F(TentTest, TheTouchListenerDoesNotSwallowSoListenersBelowSeeTheTapToo) {
    openTent();
    int underTouches = 0;
    auto spy = engine::TouchListener::create();
    // The spy lets touches through as well, so it cannot change what other listeners receive.
    spy->setSwallowTouches(false);
    spy->onTouchBegan = [&](engine::Touch&, engine::Event&) {
        ++underTouches;
        return true;
    };
    // A listener on a node drawn under the activity hears the touch only
    // when the activity lets it through.
    auto* under = engine::Node::create();
    // The order -1 draws this node below the activity, and scene graph priority serves the nodes
    // drawn on top first. The spy therefore hears the tap after the activity has had its chance to
    // swallow it.
    screen->getParent()->addChild(under, -1);
    engine::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(spy, under);
    engine().tap(kTapTent);
    EXPECT_EQ(underTouches, 1);
    // This shows that the activity took the same tap, so the spy's count does not come from a tap
    // that missed the tent.
    EXPECT_EQ(screen->state.clothOpened, ClothState::Opened);
}

TEST_F(TentTest, TheBirdFlapsAndFliesAndTheCloudsDrift) {
    openTent();
    engine().advance(0.1);
    EXPECT_EQ(screen->bird->getFileName(), kBirdFrame2);
    engine().advance(0.2);
    EXPECT_EQ(screen->bird->getFileName(), kBirdFrame1);
    engine().advance(4.7);
    // By now 0.1 + 0.2 + 4.7 = 5 s have passed. The flight spans 1324 units, from 1024 to -300,
    // and half of it gives 1024 - 662 = 362, with 5 units of tolerance.
    EXPECT_NEAR(screen->bird->getPositionX(), 1024 - 1324 / 2.0f, 5);
    // The clouds are held only to a bound each, so modest changes of their speed do not break the
    // test.
    EXPECT_GT(screen->clouds[1]->getPositionX(), 192);
    EXPECT_LT(screen->clouds[2]->getPositionX(), 1100);
    engine().advance(6.2);  // gone on the left, it comes back from the right
    EXPECT_GT(screen->bird->getPositionX(), -300);
    EXPECT_TRUE(screen->bird->isVisible());
}

TEST_F(TentTest, BackKeyOpensTheExitPopupOverThePausedGameAndIsIgnoredWhileOneIsOpen) {
    openTent();
    // Drops the opening sounds, so that the list compared below holds the button sound alone.
    takeEffects();
    engine().pressKey();
    // Searches the tree anew at each call, so the second count sees a popup added in between.
    auto popups = [this] {
        return engine().findAll([](const engine::Node& n) { return n.className() == "Exit_PopUp_Ad_View"; });
    };
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->getParent(), screen);
    EXPECT_EQ(popups()[0]->getLocalZOrder(), 100);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    // Called directly instead of through another key press: the screen itself has to refuse,
    // leaving one popup and playing no second button sound.
    screen->ToLevelScreen();
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_TRUE(takeEffects().empty());
}

TEST_F(TentTest, TheTapOnTheFoldedTentUnfoldsItAndFadesIntoTheCloseUp) {
    openTent();
    takeTimedEffects();
    // Sound times are measured from this moment, since the clock already ran while the activity
    // opened.
    const double tapped = engine().time();
    engine().tap(kTapTent);
    EXPECT_EQ(screen->state.clothOpened, ClothState::Opened);
    EXPECT_FALSE(screen->tapHint->isVisible());
    engine().advance(0.45);
    EXPECT_EQ(screen->foldedTent->getFileName(), "tent_making_view_tent_1_part_1_4.png");
    EXPECT_TRUE(screen->unfoldStars->isVisible());
    engine().advance(1);
    EXPECT_FALSE(screen->unfoldStars->isVisible());
    // The steps add up to 0.45 + 1 + 1.6 = 3.05 s, a little past the end of the fade so that the
    // opacities have reached their final values.
    engine().advance(1.6);  // 3 s: the camping scene has faded into the close-up
    EXPECT_EQ(screen->campingBackground->getOpacity(), 0);
    EXPECT_EQ(screen->girl->getOpacity(), 0);
    EXPECT_EQ(screen->closeUpBackground->getOpacity(), 255);
    EXPECT_EQ(screen->cloth->getOpacity(), 255);
    EXPECT_FALSE(screen->raisedCloth->isVisible());
    expectAt(screen->tapHint, kOffScreen);
    // This makes 4.1 s since the tap. Pole 2 must still be parked, as the poles come one at a
    // time.
    engine().advance(1.05);  // left pole 1 has come in
    expectAt(screen->leftRow.poles[1], kPoleHome);
    expectAt(screen->leftRow.poles[2], kPoleParked);
    const auto effects = takeTimedEffects();
    // An ASSERT, because the lines below index the list and would read past its end if a sound
    // were missing.
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0].file, "button_press.mp3");
    EXPECT_NEAR(effects[1].t - tapped, 0.4, 0.02);
    EXPECT_EQ(effects[1].file, "success.mp3");
    EXPECT_NEAR(effects[2].t - tapped, 0.8, 0.02);
    EXPECT_EQ(effects[2].file, "nice.mp3");
    // The tent takes one tap only.
    engine().tap(kTapTent);
    EXPECT_TRUE(takeEffects().empty());
}

TEST_F(TentTest, TouchesOnPartsNotYetBroughtInDoNothing) {
    openTent();
    takeEffects();
    // These are the places where the parts will stand later. Each drag is a whole touch that ends
    // 300 right and 200 up from there, so a part that reacted too early would change its state or
    // play a sound.
    for (const engine::Vec2 p : {kPoleGrip, pegHome(1), pegHome(4), kHammerGrip, kBagGrip}) {
        engine().drag(p, p + engine::Vec2{300, 200});
    }
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->state.leftPoleState[1], PoleState::AtHome);
    EXPECT_EQ(screen->state.pegState[1], PegState::AtHome);
    EXPECT_EQ(screen->state.hammerStep, 0);
    EXPECT_EQ(screen->state.bagState, BagState::AtHome);
    EXPECT_EQ(screen->state.doorState, DoorState::Armed);  // every touch up arms it; only the finale tests it
}

}  // namespace
}  // namespace tent_testing
