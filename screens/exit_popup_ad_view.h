// The exit popup: yes goes to the level list, no closes the popup, a tile
// opens that activity. Pushed as a scene by the navigation panel, or added as
// a layer over the paused activity by its back key.
#pragma once

#include "kit/screen.h"
#include "screens/tile_scroll.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class Exit_PopUp_Ad_View : public kit::Screen, public kit::ScreenFactory<Exit_PopUp_Ad_View> {
public:
    // The layer the back key adds over its paused activity.
    using ScreenFactory::create;  // not the engine layer's
    // A scene of its own, pushed over the activity.
    static engine::Scene* scene();
    bool init() override;
    std::string_view className() const override { return "Exit_PopUp_Ad_View"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    void Yes_touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void No_touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void More_touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    bool isPushedScene() const { return pushed_; }
    engine::ui::Button* yesButton() const { return yes_; }
    engine::ui::Button* noButton() const { return no_; }
    engine::ui::Button* moreButton() const { return more_; }
    engine::Sprite* question() const { return question_; }
    const screens::TileColumn& tileColumn() const { return column_; }

private:
    void addButtons();
    engine::Vec2 place(engine::Vec2 design) const;
    // The back key paused the director under the popup; whichever way the
    // player leaves, the game runs on.
    void resumeCoveredGame() const;

    engine::Size winSize_;
    float fx_ = 1;
    float fy_ = 1;
    bool pushed_ = false;
    bool busy_ = false;  // yes, no and the tiles act once, together
    engine::Vec2 touchPoint_;
    engine::ui::Button* touchBlocker_ = nullptr;
    engine::Sprite* question_ = nullptr;
    engine::ui::Button* yes_ = nullptr;
    engine::ui::Button* no_ = nullptr;
    engine::ui::Button* more_ = nullptr;
    screens::TileColumn column_;
};
