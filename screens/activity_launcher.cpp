#include "screens/activity_launcher.h"

#include "activities/card/cardmakingview.h"
#include "activities/dressup/dressup.h"
#include "activities/placeholder/placeholder_activity.h"
#include "activities/pool/pool.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace screens {

// One line per activity; each activity's own class takes its line's place.
engine::Scene* createActivityScene(int number) {
    switch (number) {
        case 1: return PlaceholderActivity::createScene(1);
        case 2: return Swimingpool::createScene();
        case 3: return Cardmakingview::createScene();
        case 4: return PlaceholderActivity::createScene(4);
        case 5: return PlaceholderActivity::createScene(5);
        case 6: return PlaceholderActivity::createScene(6);
        case 7: return Dressup::createScene();
        default: return nullptr;
    }
}

void openScene(engine::Scene* scene, Opening how) {
    if (scene == nullptr) return;
    engine::Director& director = engine::Director::instance();
    if (how == Opening::ReplaceWholeStack) director.popToRootScene();
    director.replaceScene(scene);
}

bool openActivity(int number, Opening how) {
    engine::Scene* scene = createActivityScene(number);
    openScene(scene, how);
    return scene != nullptr;
}

}  // namespace screens
