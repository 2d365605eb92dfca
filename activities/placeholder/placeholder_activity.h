// Stands in for an activity that is not built yet: it runs the activity
// prologue (panel with its next button shown, banner-and-music check, back
// key) and shows the activity's tile picture and name, so the navigation
// around it can be walked.
#pragma once

#include <string_view>

#include "kit/activity_screen.h"

class PlaceholderActivity : public kit::ActivityScreen {
public:
    // Null for a number without a row in the activity table.
    static PlaceholderActivity* create(int activity);
    static engine::Scene* createScene(int activity);
    bool init() override;
    std::string_view className() const override { return "PlaceholderActivity"; }

    int activity() const { return activity_; }
    // The activity's name as the player reads it ("connect the dots", ...).
    static std::string_view nameOf(int activity);

    explicit PlaceholderActivity(int activity) : activity_(activity) {}

private:
    int activity_;
};
