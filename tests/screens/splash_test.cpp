/*
 * Plays the loading screen on the virtual clock and checks its count, its timing, its host calls,
 * the stored first-start flag, the music and the particles. Each test opens the screen with
 * openSplash and then steps it with runUntil or advance, so the times checked are game time, not
 * wall time. Scripted host answers decide whether the count runs slowly or speeds up. A test that
 * waits for the end of the count watches for the running class to leave the loading screen.
 */
#include "screens/loading_screen_tovani.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/storage/user_default.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "tests/support/screens_fixture.h"

namespace {

using testing_support::HostAnswer;

class SplashTest : public testing_support::ScreensTest {
protected:
    Loading_Screen_Tovani* openSplash() { return open<Loading_Screen_Tovani>(Loading_Screen_Tovani::createScene()); }
    engine::Label* countLabel() {
        return dynamic_cast<engine::Label*>(
            engine().find([](const engine::Node& n) { return dynamic_cast<const engine::Label*>(&n) != nullptr; }));
    }
    // Steps frame by frame until the menu runs, noting each new label text.
    std::vector<std::string> labelTextsUntilMenu(double seconds) {
        std::vector<std::string> texts;
        runUntil(
            [&] {
                // This comes before the lookup because countLabel searches whichever scene is
                // running, and after the switch that is the menu.
                if (runningClass() != "Loading_Screen_Tovani") return true;
                engine::Label* label = countLabel();
                // A number stays up for many frames, about 36 at 0.6 s a tick, so a text is noted
                // only when it differs from the last one. The scale test leaves out the label
                // while it is still hidden.
                if (label->getScaleX() > 0 && (texts.empty() || texts.back() != label->getString())) {
                    texts.push_back(label->getString());
                }
                return false;
            },
            seconds);
        return texts;
    }
};

TEST_F(SplashTest, WithoutAnInterstitialCountsOneToAHundredInSixtySecondsThenOpensTheMenu) {
    openSplash();
    EXPECT_EQ(countLabel()->getScaleX(), 0);  // the "0%" is never seen
    const std::vector<std::string> texts = labelTextsUntilMenu(70);
    // The bar slides in for 0.5 s, then 100 ticks of 0.6 s.
    EXPECT_NEAR(engine().time(), 60.5, 0.1);
    std::vector<std::string> expected;
    for (int i = 1; i <= 100; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(stack(), std::vector<std::string>{"HelloWorld"});
    EXPECT_EQ(host().callCount("AppOpenMethod"), 1);
    // One interstitial check a second while loading.
    EXPECT_NEAR(host().callCount("isLoadinterstitialAd"), 60, 1);
}

TEST_F(SplashTest, AnInterstitialReportedOnTheThirdCheckSpeedsUpTheRest) {
    host().script("isLoadinterstitialAd", HostAnswer::value("NO"));
    auto* splash = openSplash();
    // Two checks must have been answered "NO" before the script changes, so that the third is the
    // first to hear "YES".
    ASSERT_TRUE(runUntil([&] { return host().callCount("isLoadinterstitialAd") == 2; }, 5));
    host().script("isLoadinterstitialAd", HostAnswer::value("YES"));
    ASSERT_TRUE(runUntil([&] { return host().callCount("isLoadinterstitialAd") == 3; }, 5));
    // 0.5 s of slide-in plus three checks one second apart.
    EXPECT_NEAR(engine().time(), 3.5, 0.05);
    // 3 s of counting at 0.6 s a tick gives 5; the tolerance allows for a tick that falls next to
    // this frame.
    EXPECT_NEAR(splash->count(), 5, 1);
    const double fastFrom = engine().time();
    ASSERT_TRUE(runUntil([&] { return runningClass() == "HelloWorld"; }, 10));
    // The 95 counts left take 4.75 s, so a fast tick lasts 0.05 s instead of 0.6 s.
    EXPECT_NEAR(engine().time() - fastFrom, 4.75, 0.1);
    EXPECT_EQ(host().callCount("isLoadinterstitialAd"), 3);  // no more checks once fast
    EXPECT_EQ(host().callCount("AppOpenMethod"), 1);
}

TEST_F(SplashTest, TheFirstStartIsRecordedAndTheNextOneMayAskForARating) {
    auto& store = engine::UserDefault::instance();
    host().script("isLoadinterstitialAd", HostAnswer::value("YES"));
    openSplash();
    ASSERT_TRUE(runUntil([&] { return runningClass() == "HelloWorld"; }, 10));
    EXPECT_TRUE(store.getBoolForKey("FirstTimeRateUs", false));
    EXPECT_FALSE(RateUsManage);

    // A second launch with the same data.
    reopenStore();
    // The flag is a global that reopening the store does not touch. Clearing it means a true value
    // below can only come from the second run.
    RateUsManage = false;
    openSplash();
    ASSERT_TRUE(runUntil([&] { return runningClass() == "HelloWorld"; }, 10));
    EXPECT_TRUE(RateUsManage);
}

TEST_F(SplashTest, NothingIsRecordedOrAnnouncedBeforeTheCountCompletes) {
    openSplash();
    // About 49 of the 100 ticks have passed by now: 29.5 s / 0.6 s.
    engine().advance(30);
    EXPECT_EQ(host().callCount("AppOpenMethod"), 0);
    EXPECT_FALSE(engine::UserDefault::instance().getBoolForKey("FirstTimeRateUs", false));
    EXPECT_EQ(runningClass(), "Loading_Screen_Tovani");
}

TEST_F(SplashTest, StartsTheMusicAndSpentSparklesLeave) {
    openSplash();
    EXPECT_EQ(audio().musicFile(), "background2_2final.mp3");
    EXPECT_TRUE(audio().musicLoops());
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.2f);
    // 17 s is ten intervals of 1.7 s; the extra 0.05 s lets the newest burst start without giving
    // it time to finish.
    engine().advance(17.05);
    const auto bursts = engine().findAll([](const engine::Node& n) {
        const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&n);
        return particles != nullptr && particles->getFileName() == "motin2.plist" && n.getLocalZOrder() == 10;
    });
    // One every 1.7 s, each spent within 1.7 s: only the one started at 17 s is left.
    ASSERT_EQ(bursts.size(), 1u);
    // front() needs a non-empty vector, which the ASSERT above makes sure of by ending the test
    // otherwise.
    EXPECT_TRUE(dynamic_cast<const engine::ParticleSystem*>(bursts.front())->isActive());
}

}  // namespace
