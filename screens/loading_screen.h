// The next-activity loader: fills its bar in about nine seconds, then opens
// the activity in Which_View_Redirect; its tile column opens another at once.
#pragma once

#include "kit/screen.h"
#include "screens/tile_scroll.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class Loading_Screen : public kit::Screen, public kit::ScreenFactory<Loading_Screen> {
public:
    using ScreenFactory::create;  // not the engine layer's
    static engine::Scene* scene();
    bool init() override;
    std::string_view className() const override { return "Loading_Screen"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;

    // The scheduled steps.
    void progressbar_fill_start(float dt);
    void progress_done(float dt);
    void Open_Level(float dt);
    void OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ProgressTimer* progressFill() const { return progressFill_; }
    engine::Label* percentLabel() const { return percentLabel_; }
    engine::Sprite* moreGamesBadge() const { return moreGames_; }
    const screens::TileColumn& tileColumn() const { return column_; }

private:
    void addProgress(float fx, float fy);

    engine::Size winSize_;
    bool rateAsked_ = false;
    bool busy_ = false;
    engine::Sprite* progressFrame_ = nullptr;
    engine::ProgressTimer* progressFill_ = nullptr;
    engine::Sprite* loadingText_ = nullptr;
    engine::Sprite* moreGames_ = nullptr;
    engine::Label* percentLabel_ = nullptr;
    screens::TileColumn column_;
};
