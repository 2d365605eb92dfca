// The level list: a framed, scrolling panel of the seven activity tiles in
// two columns; a tile opens its activity.
#pragma once

#include <array>

#include "engine/ui/scroll_view.h"
#include "kit/screen.h"
#include "screens/activity_tile.h"

namespace engine {
class Sprite;
namespace ui {
class ScrollView;
}
}  // namespace engine

class LevelScreenScrollNew : public kit::Screen, public kit::ScreenFactory<LevelScreenScrollNew> {
public:
    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "LevelScreenScrollNew"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    void OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Registered as the scroll view's listener, and works only once both scrollHandle_ and
    // scrollView_ are set.
    void color_testScroll(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    engine::ui::ScrollView* scrollView() const { return scrollView_; }
    engine::Sprite* scrollHandle() const { return scrollHandle_; }
    const screens::ActivityTiles& tiles() const { return tiles_; }

private:
    void addScrollView(float fx, float fy);

    engine::Vec2 touchPoint_;
    // One flag for the whole list rather than one per tile, handed to runTileTap with each tile
    // event.
    bool busy_ = false;
    engine::Sprite* scrollHandle_ = nullptr;
    // Created by addScrollView and added to this layer as its last step, once the tiles are in
    // place.
    engine::ui::ScrollView* scrollView_ = nullptr;
    screens::ActivityTiles tiles_;
};
