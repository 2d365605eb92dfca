// The dress-up activity: a girl in the middle of the screen, five category
// icons on the left and a sliding wardrobe on the right. Choosing a thumbnail
// puts the item on the girl; badged items open an unlock popup whose
// rewarded video frees the whole category for good.
#pragma once

#include <array>

#include "activities/dressup/dressup_layout.h"
#include "app/saved_keys.h"
#include "app/sound_cues.h"
#include "bridge/vantix_reward_listener.h"
#include "engine/ui/button.h"
#include "kit/activity_screen.h"
#include "kit/video_locks.h"

namespace engine {
class Sprite;
}  // namespace engine

class Dressup : public kit::ActivityScreen,
                public kit::ScreenFactory<Dressup>,
                public VantixRewardListener,
                public app::PraisePicker {
public:
    using ScreenFactory::create;  // not the engine layer's
    template <typename T>
    using PerCategory = dressup::PerCategory<T>;
    template <typename T>
    using PerItem = PerCategory<dressup::PerItem<T>>;

    bool init() override;
    std::string_view className() const override { return "Dressup"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    // Frees the category of the thumbnail touched last, for good.
    void onUserEarnedReward() override;

    void iconsound();
    // Parks every thumbnail and page button off screen and re-applies the
    // lock rule to the badges (it never shows one).
    void moveall();
    // Hides the fly copies and puts them back at their places, small.
    void movereturn();
    void iconman() { state.iconReady = dressup::IconState::Ready; }
    void nextbackman() { state.pageReady = dressup::PageTurn::Ready; }
    // Puts selectedItem[currentCategory] on the girl.
    void change();
    void OnButtonClickVideoAd(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // ---- play state (values in dressup_layout.h): what tests and play-throughs read
    dressup::PlayState state;
    engine::Vec2 touchPoint;

    // ---- nodes (owned by the scene graph)
    engine::Sprite* background = nullptr;
    PerCategory<engine::Sprite*> icons{};
    engine::Sprite* girlShadow = nullptr;  // its running delay is the popup buttons' guard
    engine::Sprite* girl = nullptr;
    PerCategory<engine::Sprite*> wornItems{};
    engine::Sprite* necklace = nullptr;
    engine::Sprite* panel = nullptr;
    PerCategory<engine::Sprite*> downButtons{};
    PerCategory<engine::Sprite*> upButtons{};
    PerItem<engine::Sprite*> thumbnails{};
    PerItem<engine::Sprite*> flyCopies{};  // hat, cloth and bag only
    // Badges by category and item number, and the unlock popup.
    kit::VideoLocks locks{&app::dressupKey, dressup::kLastFreeItem};

private:
    // set-up (dressup.cpp)
    void addScenery();
    void addWardrobe();
    void addFlyCopies();
    void flyIconsIn();
    void addLocks();

    // touch and play (dressup_touch.cpp)
    void runTouchTable();
    bool hits(const engine::Node* node) const;
    void openCategory(int category);
    void showLowerPage(int category);
    void showUpperPage(int category);
    void turnClothPageForward();
    void turnClothPageBack();
    void slideItems(int category, int first, int last, const dressup::Row& row, float duration);
    void slideClothPage(int page, float duration);
    void slide(engine::Node* node, engine::Vec2 to, float duration);
    void chooseItem(int category, int item);
    void flyCopyToGirl(int category, int item);
    void burstParticles(int category);
};
