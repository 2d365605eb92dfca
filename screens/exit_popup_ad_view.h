// The exit popup: yes goes to the level list, no closes the popup, a tile
// opens that activity. Pushed as a scene by the navigation panel, or added as
// a layer over the paused activity by its back key.
#pragma once

#include "app/screen.h"

class Exit_PopUp_Ad_View : public app::Screen {
public:
    static Exit_PopUp_Ad_View* create();
    static engine::Scene* scene();
    bool init() override;
    std::string_view className() const override { return "Exit_PopUp_Ad_View"; }
};
