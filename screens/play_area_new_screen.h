// The level picker pushed over an activity by the navigation panel's play
// button: tiles open an activity, close returns to the covered one.
#pragma once

#include <array>

#include "engine/ui/scroll_view.h"
#include "kit/screen.h"
#include "screens/activity_tile.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class PlayArea_NewScreen : public kit::Screen, public kit::ScreenFactory<PlayArea_NewScreen> {
public:
    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "PlayArea_NewScreen"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    void OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void CloseButton_OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void color_testScroll(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    // The pointers handed out here are null until init has built the pieces, and they belong to
    // the node tree, so a caller must not delete them or keep them past the screen's life.
    engine::ui::ScrollView* tileGrid() const { return grid_; }
    engine::Sprite* scrollHandle() const { return scrollHandle_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::Sprite* moreGamesButton() const { return moreGames_; }
    engine::Sprite* iconAdFrame() const { return iconAdFrame_; }
    const screens::ActivityTiles& tiles() const { return tiles_; }
    const std::array<engine::Vec2, screens::kActivityCount>& slots() const { return slots_; }

private:
    void addTileGrid(float mean);
    // Needs iconAdFrame_ in place, as it moves that sprite when an advert is loaded.
    void showIconAdIfLoaded(float fx, float fy);

    // Last touch position, refreshed on began, moved and ended; only onTouchBegan tests it against
    // a sprite.
    engine::Vec2 touchPoint_;
    bool busy_ = false;  // a tile or close was taken: the picker is leaving
    engine::Sprite* scrollHandle_ = nullptr;
    engine::ui::ScrollView* grid_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::Sprite* moreGames_ = nullptr;
    engine::Sprite* iconAdFrame_ = nullptr;
    screens::ActivityTiles tiles_;
    // Tile places in the grid's inner coordinates, before the grid's own scale. addTileGrid has to
    // supply kActivityCount entries, as a missing one would stay at a default point.
    std::array<engine::Vec2, screens::kActivityCount> slots_{};
};
