// The navigation panel every activity carries along the top-left edge: level
// (exit popup), play (level picker), more games and, once the activity allows
// it, next activity. It does not swallow touches, so the activity under it
// still sees every tap.
#pragma once

#include "kit/screen.h"

namespace engine {
class Sprite;
}

class coin_panal : public kit::Screen, public kit::ScreenFactory<coin_panal> {
public:
    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "coin_panal"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    // Brings the next button to its place on screen; harmless when repeated.
    void Enter_Next_Btn();
    // A panel place for the activities that move more and next to the right
    // of the screen (coin_panal_layout::kShiftRight).
    static engine::Vec2 shiftedRight(engine::Vec2 design);
    void Replace_Level();
    void Replace_Next();

    // The activities move some of these themselves.
    engine::Vec2 touchPoint;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* busyTimer = nullptr;  // a running delay on it marks next as busy

private:
    engine::Vec2 place(engine::Vec2 design) const;
    void pressLevel();
    void pressPlay();
    void pressMore();
    void pressNext();
    float fx = 1;
    float fy = 1;
};
