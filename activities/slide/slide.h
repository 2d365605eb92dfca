// The slide repair activity: a broken playground slide that the player mends
// with three tools from a panel on the left (tighten three bolts, spray the
// dust off, paint the colour back), with a progress bar on the right; then
// the screen slides up to a seesaw, where the player seats two girls and
// rocks them.
#pragma once

#include <memory>
#include <string_view>

#include "activities/slide/slide_layout.h"
#include "app/sound_cues.h"
#include "kit/activity_screen.h"

namespace engine {
class Layer;
class ProgressTimer;
class RepeatForever;
class Sprite;
}  // namespace engine

class Sliderepaireview : public kit::ActivityScreen,
                         public kit::ScreenFactory<Sliderepaireview>,
                         public app::PraisePicker {
public:
    using ScreenFactory::create;  // not the engine layer's
    template <typename T>
    using PerBolt = slide::PerBolt<T>;

    bool init() override;
    std::string_view className() const override { return "Sliderepaireview"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    // Scheduled once after a fit, after the dust and after the paint: opens
    // the next step. The argument is the timer's and is ignored.
    void tooman(float dt);
    // Scheduled once by a seesaw tap: both sides may rock again.
    void charmange(float dt);

    // ---- play state (values in slide_layout.h): what tests and play-throughs read
    slide::PlayState state;
    engine::Vec2 touchPoint;

    // ---- nodes (owned by the scene graph)
    engine::Layer* repairLayer = nullptr;
    engine::Sprite* repairBackground = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* slidePicture = nullptr;
    engine::Sprite* slideColour = nullptr;
    engine::Sprite* slideDust = nullptr;
    PerBolt<engine::Sprite*> fittedBolts{};
    PerBolt<engine::Sprite*> looseBolts{};
    engine::Sprite* panelBoltTool = nullptr;
    engine::Sprite* panelSpray = nullptr;
    engine::Sprite* panelColourTool = nullptr;
    engine::Sprite* boltToolInHand = nullptr;
    engine::Sprite* sprayInHand = nullptr;
    engine::Sprite* colourToolInHand = nullptr;
    engine::Sprite* progressBack = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::Sprite* progressMarker = nullptr;
    engine::Layer* playLayer = nullptr;
    engine::Sprite* playBackground = nullptr;
    engine::Sprite* seesawBack = nullptr;
    engine::Sprite* seesawPlank = nullptr;
    engine::Sprite* standingGirl1 = nullptr;
    engine::Sprite* standingGirl2 = nullptr;
    engine::Sprite* seatedGirl1 = nullptr;
    engine::Sprite* seatedGirl2 = nullptr;
    slide::PerHand<engine::Sprite*> hintHands{};

private:
    // set-up (slide.cpp)
    void addRepairStage();
    void addTools();
    void addProgressBar();
    void addPlayStage();
    void addHintHands();
    // Scale to 0.8 in 0.5 s and back to 1 in 0.5 s, for ever: "take me".
    static std::unique_ptr<engine::RepeatForever> takeMePulse();

    // touch (slide_touch.cpp)
    void seatGirl(engine::Sprite* standing, engine::Sprite* seated, engine::Sprite* hand);
    void rockSeesaw(slide::Seat& seatReady, const slide::Rock& rock, engine::Sprite* handToHide);
    void takeBoltTool();
    void takeSpray();
    void takeColourTool();
    void moveBoltTool();
    void spray();
    void paint();

    // the steps (slide_steps.cpp)
    void fitBolt(int boltNumber);
    void finishDust();
    void finishPaint();
    void openNextBolt();
    void closeBoltStep();
    void offerColourTool();
    void changeToPlayStage();
    void setProgress(int count);
    void moveMarkerUp();
    void showLooseBolt(int boltNumber);
    void startSprayLoop();
    void stopSprayLoop();
    void sparkle();
    // Marks the panel tool ready after `seconds` (stopping its actions cancels it).
    static void markReadyAfter(engine::Node* tool, float seconds);

    unsigned sprayLoop_ = 0;  // the looped spray sound while the spray is in hand
};
