// The level picker pushed over an activity by the navigation panel's play
// button: tiles open an activity, close returns to the covered one.
#pragma once

#include "app/screen.h"

class PlayArea_NewScreen : public app::Screen {
public:
    static PlayArea_NewScreen* create();
    static engine::Scene* createScene();
    bool init() override;
    std::string_view className() const override { return "PlayArea_NewScreen"; }
};
