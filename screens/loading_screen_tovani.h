// The splash: a bedtime picture story with a progress bar counting to 100,
// then the main menu.
#pragma once

#include "app/screen.h"

class Loading_Screen_Tovani : public app::Screen {
public:
    static Loading_Screen_Tovani* create();
    static engine::Scene* createScene();
    bool init() override;
    std::string_view className() const override { return "Loading_Screen_Tovani"; }
};
