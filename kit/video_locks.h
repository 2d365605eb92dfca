// Items locked behind a rewarded video, as the card and dress-up activities
// have them: a video badge on each thumbnail (visible = locked), in groups
// (a card row, a dress-up category) that a reward unlocks for good under a
// saved key; the first items of every group are free; nothing is locked
// while no video has been reported loaded. Owns the unlock popup's wiring;
// the activity stays the reward listener and hands the reward on here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "kit/unlock_popup.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class VantixRewardListener;

namespace kit {

class VideoLocks {
public:
    using KeyMaker = std::string (*)(int group);

    // Groups are named by the number their saved key carries.
    VideoLocks(KeyMaker unlockKey, int freeItems) : unlockKey_(unlockKey), freeItems_(freeItems) {}

    // The next item's badge of `group`, centred on its thumbnail.
    engine::Sprite* addBadge(int group, engine::Sprite* thumbnail, float sx, float sy);
    // Items are numbered from 1 in the order their badges were added.
    engine::Sprite* badge(int group, int item) const;
    bool isLocked(int group, int item) const;

    // Groups whose saved key is 1 lose their badges for this visit.
    void applySavedUnlocks();
    // Without a loaded video nothing is locked; the free items never are.
    // Hides badges only, so it may run again whenever thumbnails change.
    void applyLockRule();
    void unlockGroup(int group);

    // The popup over `screen`, its buttons answered by `handler` (which hands
    // them on to pressPopupButton); `guard` holds the buttons' one-second
    // lock-out as a running action; a watch press registers `listener`.
    void addPopup(engine::Node* screen, const UnlockPopup::ButtonHandler& handler, engine::Node* guard,
                  VantixRewardListener* listener);
    const UnlockPopup& popup() const { return popup_; }
    void openPopup() const;
    // At once, without the animation: the back key is about to pause the game.
    void putAwayPopup() const;
    // The popup buttons' release handler; the pressed button's tag when it
    // answered the event.
    std::optional<int> pressPopupButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) const;

    // The reward: `group` is unlocked for good and the listener removed.
    void rewardEarned(int group);

private:
    KeyMaker unlockKey_;
    int freeItems_;
    std::map<int, std::vector<engine::Sprite*>> badges_;
    UnlockPopup popup_;
    engine::Node* guard_ = nullptr;
    VantixRewardListener* listener_ = nullptr;
};

}  // namespace kit
