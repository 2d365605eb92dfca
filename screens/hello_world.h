// The main menu: the girl, the title, waving toys, a bird, the more-games
// badge, the play button and, when the host has one, an icon ad. Play opens
// the level list; the back key ends the app.
#pragma once

#include "kit/screen.h"

namespace engine {
class Sprite;
}

class HelloWorld : public kit::Screen, public kit::ScreenFactory<HelloWorld> {
public:
    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "HelloWorld"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;
    void onKeyReleased(engine::KeyCode key) override;

    engine::Sprite* playButton() const { return playButton_; }
    engine::Sprite* moreGamesBadge() const { return moreGames_; }
    engine::Sprite* iconAdFrame() const { return iconAdFrame_; }

private:
    void addScenery();
    void addToys();
    void addButtons();
    void showIconAdIfLoaded();

    engine::Vec2 touchPoint_;
    int leaving_ = 0;  // 1 once play was tapped: play acts once
    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* bird_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* moreGames_ = nullptr;
    engine::Sprite* iconAdFrame_ = nullptr;
};
