/*
 * Finds an activity's row, lets it create the scene and hands that to the director; a null scene
 * means nothing to open and leaves the director untouched.
 */
#include "screens/activity_launcher.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "kit/activity_table.h"

namespace screens {

engine::Scene* createActivityScene(int number) {
    const kit::ActivityRow* row = kit::findActivity(number);
    return row != nullptr ? row->createScene() : nullptr;
}

void openScene(engine::Scene* scene, Opening how) {
    if (scene == nullptr) return;
    engine::Director& director = engine::Director::instance();
    // Popping first leaves only the root, whose place the new scene then takes.
    if (how == Opening::ReplaceWholeStack) director.popToRootScene();
    director.replaceScene(scene);
}

bool openActivity(int number, Opening how) {
    engine::Scene* scene = createActivityScene(number);
    openScene(scene, how);
    return scene != nullptr;
}

}  // namespace screens
