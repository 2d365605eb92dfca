// The tent making activity: a girl in a camping scene taps the folded tent,
// which unfolds into a close-up of the cloth; the player pushes in eight
// poles, places four pegs and drives each in with a hammer; back in the
// camping scene a swipe opens the door and the sleeping bag is dragged in.
// All three parts play on this one layer.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/tent/tent_layout.h"
#include "engine/actions/action.h"
#include "kit/activity_screen.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class Tent_Making_View : public kit::ActivityScreen, public kit::ScreenFactory<Tent_Making_View> {
public:
    template <typename T>
    using PerPole = tent::PerPole<T>;
    template <typename T>
    using PerPeg = tent::PerPeg<T>;

    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "Tent_Making_View"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;
    // Any key release is the activity back key.
    void onKeyReleased(engine::KeyCode key) override;
    // The back key: the exit popup over the paused game, unless one is open.
    void ToLevelScreen();

    // ---- scheduled members (the float is the timer's and is ignored)
    void Stick_InClothLeft1_Come(float);
    void Stick_InClothLeft2_Come(float);
    void Stick_InClothLeft3_Come(float);
    void Stick_InClothLeft4_Come(float);
    void Stick_InClothRight1_Come(float);
    void Stick_InClothRight2_Come(float);
    void Stick_InClothRight3_Come(float);
    void Stick_InClothRight4_Come(float);
    void Spikes_Come(float);
    void HammerVar3_Method(float);
    void HammerVar6_Method(float);
    void HammerVar9_Method(float);
    void Tent_FinalView_Change2(float);
    void DoneTent_HiddenDefault(float);

    void Nice_Sound(float);
    void Success_Sound(float);
    void StickINCloth_Sound(float);
    void Welldone_Sound(float);
    void Amazing_Sound(float);
    void SpikeFit_Sound(float);
    void Perfect_Sound(float);
    void Hammer1_Sound(float);
    void Hammer2_Sound(float);
    void Hammer3_Sound(float);
    void Good_Job_Sound(float);
    void Gotskills_Sound(float);
    void Wow_Sound(float);
    void ViewEnd_Sound(float);

    // ---- play state (values in tent_layout.h): what tests and play-throughs read
    tent::PlayState state;
    engine::Vec2 touchPoint;

    // ---- nodes (owned by the scene graph)
    // One side's poles, the tip markers that follow a held pole, the ridge
    // bar that grows as they go in and the side's hint hand.
    struct PoleRow {
        PerPole<engine::Sprite*> poles{};
        PerPole<engine::Sprite*> tips{};
        engine::Sprite* ridgeBar = nullptr;
        engine::Sprite* hint = nullptr;
    };

    engine::Sprite* campingBackground = nullptr;
    engine::Sprite* bird = nullptr;
    engine::Sprite* tree = nullptr;
    engine::Sprite* sceneTent = nullptr;
    engine::Sprite* girl = nullptr;
    kit::ByNumber<engine::Sprite*, tent::kCloudCount> clouds{};
    engine::Sprite* foldedTent = nullptr;

    engine::Sprite* closeUpBackground = nullptr;
    engine::Sprite* cloth = nullptr;
    kit::ByNumber<engine::Sprite*, tent::kCornerBarCount> cornerBars{};
    engine::Sprite* raisedCloth = nullptr;
    PoleRow leftRow;
    PoleRow rightRow;
    PerPeg<engine::Sprite*> pegs{};
    PerPeg<engine::Sprite*> standingPegs{};
    PerPeg<engine::Sprite*> drivenPegs{};
    engine::Sprite* hammer = nullptr;

    kit::ByNumber<engine::Sprite*, tent::kTentSteps> tentSteps{};
    kit::ByNumber<engine::Sprite*, tent::kPart3Pegs> part3Pegs{};
    engine::Sprite* sleepingBag = nullptr;

    kit::ByNumber<engine::Sprite*, tent::kTargetCount> targets{};  // A1 to A4
    engine::Sprite* swipeStart = nullptr;
    engine::Sprite* swipeEnd = nullptr;
    engine::Sprite* swipeProbe = nullptr;
    engine::Sprite* bagTarget = nullptr;

    engine::Sprite* tapHint = nullptr;
    PerPeg<engine::Sprite*> pegHints{};
    engine::Sprite* doorHint = nullptr;
    engine::Sprite* bagHint = nullptr;

    engine::ParticleSystem* unfoldStars = nullptr;
    engine::ParticleSystem* tentDoneBurst = nullptr;
    engine::ParticleSystem* polesDoneBurst = nullptr;
    PerPeg<engine::ParticleSystem*> hammerBursts{};

private:
    // set-up (tent.cpp)
    void addCampingScene();
    void startAmbientAnimation();
    void addCloseUp();
    void addPoles();
    void addPegsAndHammer();
    void addPart3();
    void addMarkers();
    void addHintHands();
    void addParticleSystems();
    engine::Sprite* addHint(engine::Vec2 at);
    engine::ParticleSystem* addHiddenParticles(std::string_view file, engine::Vec2 at);

    // touch tests (tent_touch.cpp), in the order the handlers run them
    void tapFoldedTent();
    void takePole(tent::Side side, int n);
    void dragPole(tent::Side side, int n);
    void releasePole(tent::Side side, int n);
    void takePeg(int n);
    void dragPeg(int n);
    void releasePeg(int n);
    void checkAllPegsPlaced();
    void takeHammer();
    void dragHammer();
    void releaseHammer();
    void swipeDoor();
    void resetDoorSwipe();
    void takeBag();
    void dragBag();
    void releaseBag();

    // part 1 and the poles (tent_poles.cpp)
    void unfold();
    void poleComes(tent::Side side, int n);
    void pushIn(tent::Side side, int n);
    void pushInLastLeft();
    void pushInLastRight();
    void callNextPole(tent::Side side, int n);
    void runPolePath(tent::Side side, int n);
    void growRidgeBar(tent::Side side, int n);
    void showHintLater(engine::Sprite* hint, float delay);
    void cancelPendingHint(engine::Sprite* hint);

    // pegs and the hammer (tent_hammer.cpp)
    void placePeg(int n);
    void bringHammer();
    void strike(int n);
    void strikeExtras(int n);
    std::unique_ptr<engine::FiniteTimeAction> strokeOf(int n) const;

    // part 3 (tent_finale.cpp)
    void startDoorHint();
    void openDoor();
    void placeBag();
    void bringPanelNextButton();
    void addPaperBurst();

    // helpers
    PoleRow& row(tent::Side side) { return side == tent::Side::Left ? leftRow : rightRow; }
    PerPole<tent::PoleState>& poleState(tent::Side side) {
        return side == tent::Side::Left ? state.leftPoleState : state.rightPoleState;
    }
    bool touched(const engine::Node* node) const;
};
