// The splash: a bedtime picture story with a progress bar counting to 100,
// slowly until the host reports an interstitial ready and fast after; at 100
// it records the start and opens the main menu.
#pragma once

#include "kit/screen.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class Loading_Screen_Tovani : public kit::Screen, public kit::ScreenFactory<Loading_Screen_Tovani> {
public:
    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "Loading_Screen_Tovani"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;

    // The scheduled steps.
    void progress_done(float dt);
    void AdLoad(float dt);
    void Star_Particle_Method(float dt);

    int count() const { return count_; }

private:
    void addBedroom();
    void addDream();
    void addLights();
    void addPlanets();
    void addSleeper();
    void addTitles();
    void addProgress();
    engine::Sprite* addFull(std::string_view picture, int z = 0);
    void startLoading();
    void finishLoading();

    engine::Size winSize_;
    int count_ = 0;
    engine::Sprite* darkScreen_ = nullptr;
    engine::Node* sparkles_ = nullptr;
    engine::Sprite* closedEyes_ = nullptr;
    engine::Sprite* progressBar_ = nullptr;
    engine::ProgressTimer* progressFill_ = nullptr;
    engine::Label* countLabel_ = nullptr;
};
