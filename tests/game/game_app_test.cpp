/*
 * Checks the application's launch, the surface it asks for and its background and foreground
 * hooks, then how an open activity restarts stopped music and makes room for a banner. The banner
 * tests script the host's bannerHeight answer, open a placeholder activity, advance the clock and
 * read its layer's scale. That scale depends on the global Device_Resosultion_Height, which launch
 * fills from the view's frame, so these tests set it before opening the activity.
 */
#include "game/game_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "activities/placeholder/placeholder_activity.h"
#include "app/globals.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/view.h"
#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using testing_support::HostAnswer;

class GameAppTest : public testing_support::GameTest {
protected:
    engine::Director& director() { return engine::Director::instance(); }
    GameApp app_;
};

TEST_F(GameAppTest, LaunchRecordsTheDeviceFrameThenFixesTheDesignScreenAndRunsTheSplash) {
    director().setOpenGLView(std::make_unique<engine::View>(engine::Size{1280, 720}));
    // One second is far from the expected 1/60, so a launch that left the interval alone would
    // fail below.
    director().setAnimationInterval(1);
    ASSERT_TRUE(app_.applicationDidFinishLaunching());
    EXPECT_EQ(ResolutionSize, (engine::Size{1280, 720}));
    EXPECT_EQ(Device_Resosultion_Height, 720);
    EXPECT_EQ(director().getWinSize(), (engine::Size{1024, 768}));
    EXPECT_EQ(director().getOpenGLView()->getFrameSize(), (engine::Size{1280, 720}));
    // 1280 / 1024 gives 1.25 and 720 / 768 gives 0.9375; a fit that kept the proportions would
    // scale both axes alike.
    EXPECT_FLOAT_EQ(director().getOpenGLView()->getScaleX(), 1.25f);  // exact fit stretches both axes
    EXPECT_FLOAT_EQ(director().getOpenGLView()->getScaleY(), 0.9375f);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director().isDisplayStats());
    engine().frames(1);
    ASSERT_EQ(director().getSceneStack().size(), 1u);
    EXPECT_EQ(runningClass(), "Loading_Screen_Tovani");
}

TEST_F(GameAppTest, AskedForItsSurfaceItWantsEightBitColourDepthAndStencilWithoutMultisampling) {
    app_.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ((std::array{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits}), (std::array{8, 8, 8, 8}));
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(GameAppTest, BackgroundAndForegroundOnlyStopAndStartTheFrameLoop) {
    engine().runScene(PlaceholderActivity::createScene(1));
    // Drops what opening the scene recorded, so the empty list below speaks for the two hooks
    // alone.
    audio().takeEvents();
    app_.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    const double frozen = engine().time();
    engine().advance(3);
    EXPECT_EQ(engine().time(), frozen);
    app_.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(audio().takeEvents().empty());  // the audio engine follows the platform on its own
    engine().advance(1);
    EXPECT_GT(engine().time(), frozen);
}

class BannerCheckTest : public GameAppTest {
protected:
    engine::Layer* openActivity() {
        auto* scene = PlaceholderActivity::createScene(5);
        engine().runScene(scene);
        return screenOf<PlaceholderActivity>(scene);
    }
};

TEST_F(BannerCheckTest, MusicThatStoppedComesBackWithinASecondInAnActivity) {
    openActivity();
    auto& audio = engine::AudioEngine::instance();
    audio.stopBackgroundMusic();
    // Both volumes start away from 0.5 and 1.2, so the values read below must come from the
    // restart.
    audio.setBackgroundMusicVolume(0.1f);
    audio.setEffectsVolume(0.1f);
    engine().advance(1.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The local audio hides the fixture's audio(), so this-> is needed to reach the recorder.
    EXPECT_EQ(this->audio().musicFile(), "background2_2final.mp3");
    EXPECT_TRUE(this->audio().musicLoops());
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.2f);
}

TEST_F(BannerCheckTest, TheSqueezeComesWithTheFirstNonZeroHeightAndStays) {
    Device_Resosultion_Height = 720;
    host().script("bannerHeight", HostAnswer::value("0"));
    engine::Layer* layer = openActivity();
    engine().advance(3);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    host().script("bannerHeight", HostAnswer::value("90"));
    engine().advance(1.0);
    // 1 - 90 / 720 leaves a scale of 0.875. The anchor in the middle of the bottom edge makes the
    // layer shrink downwards, which frees the strip at the top.
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f - 90.0f / 720);
    EXPECT_EQ(layer->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    const int asked = host().callCount("bannerHeight");
    // 200 is above the 180 that a 720-high screen allows, so the unchanged scale alone would not
    // show that asking has stopped; the call count does.
    host().script("bannerHeight", HostAnswer::value("200"));
    engine().advance(3);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f - 90.0f / 720);
    EXPECT_EQ(host().callCount("bannerHeight"), asked);  // no more asking once squeezed
}

TEST_F(BannerCheckTest, AHeightThatIsNoBannerLeavesTheLayerUnsqueezed) {
    Device_Resosultion_Height = 720;
    // 181 is one above the quarter of 720. Taken as they are, 720 would scale the layer to 0, 800
    // would turn it upside down and -5 would enlarge it. Every answer gets a freshly opened
    // activity.
    for (const HostAnswer& answer :
         {HostAnswer::value("-5"), HostAnswer::value("181"), HostAnswer::value("719"), HostAnswer::value("720"),
          HostAnswer::value("800"), HostAnswer::value("abc"), HostAnswer::missing()}) {
        host().script("bannerHeight", answer);
        engine::Layer* layer = openActivity();
        engine().advance(2);
        EXPECT_EQ(layer->getScaleY(), 1.0f) << answer.text;
    }
}

TEST_F(BannerCheckTest, AtMostAQuarterOfTheScreenIsABannerAndATallerOneIsLoggedOnce) {
    Device_Resosultion_Height = 768;
    testing_support::LogCapture log;
    host().script("bannerHeight", HostAnswer::value("767"));
    engine::Layer* tooTall = openActivity();
    engine().advance(3);  // asked four times
    EXPECT_EQ(tooTall->getScaleY(), 1.0f);
    EXPECT_EQ(log.count("banner height of 767"), 1);
    // 768 / 4 is 192, so this height sits exactly on the limit and is still accepted: 1 - 192 /
    // 768 = 0.75. It adds no warning to the one for 767.
    host().script("bannerHeight", HostAnswer::value("192"));
    engine::Layer* quarter = openActivity();
    engine().advance(1);
    EXPECT_FLOAT_EQ(quarter->getScaleY(), 0.75f);
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(BannerCheckTest, AnUnknownDeviceHeightNeverDivides) {
    Device_Resosultion_Height = 0;
    // 90 is a height other tests see accepted, so the zero device height is what must stop the
    // squeeze here.
    host().script("bannerHeight", HostAnswer::value("90"));
    engine::Layer* layer = openActivity();
    engine().advance(2);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_TRUE(std::isfinite(layer->getScaleY()));
}

}  // namespace
