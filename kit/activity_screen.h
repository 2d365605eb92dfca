// What the seven activities share: the set-up prologue (navigation panel,
// banner-and-music check, tag, keypad, touch), the back key that pauses the
// game under the exit popup, and the lifecycle rules: looped effects never
// outlive the activity, a touch under way when the exit popup opens ends
// there as a lift and does nothing more, an open unlock popup is put away
// before the exit popup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/screen.h"

class coin_panal;

namespace kit {

class VideoLocks;

struct ActivitySetup {
    int activity;              // its number in the activity table
    bool nextButtonAtSetup;    // bring the panel's next button on screen at once
    bool touchAtSetup = true;  // false: the activity registers its touch itself, later
};

class ActivityScreen : public Screen {
public:
    ~ActivityScreen() override;

    // Any key release: the exit popup over the paused game, unless one is open.
    void onKeyReleased(engine::KeyCode key) override;
    void onEnter() override;
    void onExit() override;

    // A looped effect that belongs to this activity: paused while the
    // activity is off screen or covered, resumed when it is back, stopped
    // when it goes. Returns the effect's id (0 when nothing plays).
    unsigned playLoopedEffect(std::string_view file);
    void stopLoopedEffect(unsigned id);
    // The activity's loops that still play (or are paused).
    const std::vector<unsigned>& loopedEffects() const { return liveLoops(); }

    coin_panal* panel() const { return panel_; }
    // The activity's video locks, or null when it has none.
    const VideoLocks* videoLocks() const { return locks_; }

protected:
    // The prologue, after the base layer's own set-up; false when that fails
    // or the activity has no row in the table.
    bool runActivityPrologue(const ActivitySetup& setup);
    // The activity's video locks, whose popup the back key puts away.
    void useVideoLocks(VideoLocks* locks) { locks_ = locks; }

    // `Member` armed by one event, on a timer of its own: it runs `delay`
    // seconds later, and `repeat` times more `interval` apart, however close
    // the next event comes (callAfter's one timer per member would only keep
    // the first). For what the game gives each event: a sound per peg placed.
    template <auto Member>
    void callForEachEvent(float delay, unsigned repeat = 0, float interval = 0) {
        armEventTimer(timerKey<Member>(), memberCall<Member>(), delay, repeat, interval);
    }

private:
    void armEventTimer(const std::string& key, TimerCallback call, float delay, unsigned repeat, float interval);
    // Forgets the loops a stop of every effect has ended, first.
    const std::vector<unsigned>& liveLoops() const;

    coin_panal* panel_ = nullptr;
    VideoLocks* locks_ = nullptr;
    mutable std::vector<unsigned> loops_;
    unsigned eventTimers_ = 0;  // numbers the timers of callForEachEvent
};

// The activity back key: ends a touch under way, pauses the game and the
// sound and adds the exit popup over the activity, unless one is open.
void openExitPopupOver(Screen* activity);
// Cuts off the touch under way, if any: its screen ends it as a lift where
// it last saw it; its later moves and its lift reach nobody.
void endTouchUnderWay();

}  // namespace kit
