// What the seven activities share: the set-up prologue (navigation panel,
// banner-and-music check, tag, keypad, touch) and the back key that pauses
// the game under the exit popup.
#pragma once

#include "app/screen.h"

class coin_panal;

namespace app {

struct ActivitySetup {
    coin_panal** panelGlobal;  // the activity's panel global
    int layerTag;
    bool nextButtonAtSetup;    // bring the panel's next button on screen at once
    bool touchAtSetup = true;  // false: the activity registers its touch itself, later
};

class ActivityScreen : public Screen {
public:
    // Any key release: the exit popup over the paused game, unless one is open.
    void onKeyReleased(engine::KeyCode key) override;

protected:
    // The prologue, after the base layer's own set-up; false when that fails.
    bool runActivityPrologue(const ActivitySetup& setup);
    coin_panal* panel() const { return panel_; }

private:
    coin_panal* panel_ = nullptr;
};

// The activity back key, for screens that handle it the shared way.
void openExitPopupOver(engine::Layer* activity);

}  // namespace app
