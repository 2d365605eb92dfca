// The next-activity loader: fills its bar in about nine seconds, then opens
// the activity in Which_View_Redirect; its tile column opens another at once.
#pragma once

#include "app/screen.h"

class Loading_Screen : public app::Screen {
public:
    static Loading_Screen* create();
    static engine::Scene* scene();
    bool init() override;
    std::string_view className() const override { return "Loading_Screen"; }
};
