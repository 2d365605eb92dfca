/*
 * Opening an activity looks up its row by number, waits for its asset groups, and only then
 * creates the scene and hands it to the director.
 */
#include "screens/activity_launcher.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "kit/activity_table.h"
#include "screens/arrival_wait.h"
#include "screens/asset_groups.h"

namespace screens {

engine::Scene* createActivityScene(int number) {
    const kit::ActivityRow* row = kit::findActivity(number);
    return row != nullptr ? row->createScene() : nullptr;
}

void openScene(engine::Scene* scene, Opening how) {
    // Checked before the stack is touched, so a scene that could not be made leaves the current
    // one in place.
    if (scene == nullptr) return;
    engine::Director& director = engine::Director::instance();
    if (how == Opening::ReplaceWholeStack) director.popToRootScene();
    director.replaceScene(scene);
}

std::vector<std::string_view> activityGroups(const kit::ActivityRow& row) {
    std::vector<std::string_view> groups(kEveryActivityGroups.begin(), kEveryActivityGroups.end());
    if (!row.assetGroup.empty()) groups.push_back(row.assetGroup);
    return groups;
}

// True means the number is known, not that the scene is open yet.
bool openActivity(int number, Opening how) {
    const kit::ActivityRow* row = kit::findActivity(number);
    if (row == nullptr) return false;
    openWhenArrived(activityGroups(*row), [row, how] { openScene(row->createScene(), how); });
    return true;
}

}  // namespace screens
