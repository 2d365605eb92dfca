// What makes an activity an activity, one row each. The rows themselves are
// the game's wiring (it knows every activity's class); the kit and the
// screens read them through here once the wiring has set them at start.
#pragma once

#include <span>
#include <string>
#include <string_view>

class coin_panal;

namespace engine {
class Scene;
}

namespace kit {

struct ActivityRow {
    int number;                       // 1 to 7: tile number, Which_View_Redirect, "LevelPlay%d"
    std::string_view className;       // the screen class, as dumps and scene events name it
    std::string_view name;            // as the player reads it
    engine::Scene* (*createScene)();  // a new scene of the activity
    int layerTag;
    coin_panal** panelGlobal;             // the global that keeps its navigation panel
    std::string (*unlockKey)(int group);  // the saved key of its video locks, or null: none
    std::string_view assetGroup;          // its own pictures and sounds: a section of the asset manifest
};

void setActivityTable(std::span<const ActivityRow> rows);
std::span<const ActivityRow> activityTable();
// The row of activity `number`, or null.
const ActivityRow* findActivity(int number);

}  // namespace kit
