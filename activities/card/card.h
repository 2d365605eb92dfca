// The card making activity: the player opens a greeting card lying on a
// table (two taps), then decorates it from a bottom panel of thumbnails in
// six categories: paper, frame, photo, clip art (draggable stickers), text
// and flowers. Items 3 to 10 of the ten-item rows can be locked behind a
// rewarded video, per row, for good.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/card/card_layout.h"
#include "app/saved_keys.h"
#include "app/sound_cues.h"
#include "bridge/vantix_reward_listener.h"
#include "engine/ui/button.h"
#include "kit/activity_screen.h"
#include "kit/numbered.h"
#include "kit/video_locks.h"

namespace engine {
class Sprite;
}

// frameNumber starts at 1 through its initialiser, before set-up runs.
class Cardmakingview : public kit::ActivityScreen,
                       public kit::ScreenFactory<Cardmakingview>,
                       public VantixRewardListener,
                       public app::PraisePicker {
public:
    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "Cardmakingview"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    void onRewardAdLoaded() override;
    void onRewardAdFailedToLoad() override;
    void onUserEarnedReward() override;

    // The page reset before new thumbnails are shown: every thumbnail,
    // photo and page button to scale 0, and the badges of the free items
    // hidden. Shows nothing.
    void moveallobject();
    // Ends a category switch.
    void iconman();
    // Ends a page turn of a three-page row.
    void nextbackmange();
    // Lifts the guard 1.1 s after a page turn; the argument is the timer's.
    void TouchManageMethod(float dt);
    void iconsound();
    // Both unlock-popup buttons: close (tag 2) and watch a video (tag 1).
    void OnButtonClickVideoAd(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // ---- play state (values in card_layout.h): what tests and play-throughs read
    card_layout::PlayState state;
    engine::Vec2 touchPoint;

    // ---- nodes (owned by the scene graph)
    struct ItemRow {
        kit::ByNumber<engine::Sprite*, card_layout::kRowItems> thumbnails{};
        engine::Sprite* nextPage = nullptr;
        engine::Sprite* previousPage = nullptr;
    };
    // Paper, frame, clip art, text, flowers (card_layout::kRowCategory).
    std::array<ItemRow, card_layout::kRowCount> rows{};
    kit::ByNumber<engine::Sprite*, card_layout::kPhotoItems> photos{};
    // By category number - 1.
    kit::ByNumber<engine::Sprite*, card_layout::kCategoryCount> categoryIcons{};

    engine::Sprite* background = nullptr;  // a running delay on it is the popup buttons' lock-out
    engine::Sprite* tableCard = nullptr;   // its opacity records the opening step
    engine::Sprite* cardShadow = nullptr;
    engine::Sprite* girl = nullptr;
    engine::Sprite* closedCard = nullptr;
    engine::Sprite* openCardShadow = nullptr;
    engine::Sprite* openCard = nullptr;
    engine::Sprite* thumbnailPanel = nullptr;
    engine::Sprite* cardFlowers = nullptr;
    engine::Sprite* cardText = nullptr;
    engine::Sprite* cardClipArt = nullptr;
    engine::Sprite* frameBack = nullptr;
    engine::Sprite* framePhoto = nullptr;
    engine::Sprite* cardFrame = nullptr;
    engine::Sprite* openCardCaption = nullptr;
    engine::Sprite* hintHand1 = nullptr;
    engine::Sprite* hintHand2 = nullptr;

    // The video badges by row category and item (visible = locked; scale 1
    // only on the page on display), and the unlock popup.
    kit::VideoLocks locks{&app::invitationKey, card_layout::kFreeItems};

    // Sticker n at index n - 1; never removed while the screen lives.
    std::vector<engine::Sprite*> stickers;

private:
    // set-up
    void addFixedSprites();
    void addThumbnailRows();
    void addVideoBadges();
    engine::Sprite* badge(int row, int item) const;
    void addCategoryIcons();
    void addPageButtons();
    void addHintHands();

    // locks and the unlock popup
    void buildUnlockPopup();
    void applySavedLocks();

    // opening, category switch, page turns
    void tapTableCard();
    void tapClosedCard();
    void tapCategoryIcons();
    void tapPageButtons();
    void switchCategory(int category);
    void showFirstPage(int row);
    void showFirstPhotos();
    void turnPaperPage(bool next);
    void turnRowPage(int row, bool next);
    void beginPageTurn();
    void endPageTurn();

    // choosing items and stickers
    void tapThumbnails();
    void choosePaper(int item);
    void chooseFrame(int item);
    void choosePhoto(int item);
    void chooseClipArt(int item);
    void chooseText(int item);
    void chooseFlowers(int item);
    bool pickUpSticker();
    bool opensLock(int category, int item);
    void putOnCard(engine::Sprite* part, const std::string& picture, const card_layout::Burst* burst);
    void addBurst(const card_layout::Burst& burst);

    // shared helpers
    bool hits(const engine::Node* node) const;
    bool isShown(const engine::Node* node) const;
    void setFullScale(engine::Node* node) const;
    void grow(engine::Node* node, std::function<void()> then = {}) const;
    void growItems(int row, card_layout::Page page, std::function<void()> afterLast = {}) const;
    void setBadgeScales(int row, card_layout::Page page);
};
