#include "activities/placeholder/placeholder_activity.h"

#include <array>
#include <string>

#include "app/globals.h"
#include "app/saved_keys.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/label.h"
#include "screens/screen_parts.h"

namespace {

struct ActivityEntry {
    std::string_view name;
    coin_panal** panelGlobal;
    int layerTag;
};

// By activity number 1 to 7: the panel global and layer tag each activity uses.
const std::array<ActivityEntry, 7> kActivities = {{
    {"connect the dots", &coinpanel_connectdotsview, 150},
    {"swimming pool cleaning", &coinpanel_swimingpool, 400},
    {"card making", &coinpanel_cardmakingview, 100},
    {"tent making", &coinpanel_tentmakingview, 500},
    {"sand castle", &coinpanel_sandCastleview, 300},
    {"slide repair", &coinpanel_sliderepaireview, 350},
    {"dress-up", &coinpanel_dressup, 200},
}};

const ActivityEntry& entryOf(int activity) { return kActivities[static_cast<std::size_t>(activity - 1)]; }

constexpr float kNameFontSize = 48;

}  // namespace

PlaceholderActivity* PlaceholderActivity::create(int activity) {
    if (!app::isActivityNumber(activity)) return nullptr;
    return engine::createAutoreleased<PlaceholderActivity>(activity);
}

engine::Scene* PlaceholderActivity::createScene(int activity) {
    auto* layer = create(activity);
    if (layer == nullptr) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (scene != nullptr) scene->addChild(layer);
    return scene;
}

std::string_view PlaceholderActivity::nameOf(int activity) {
    return app::isActivityNumber(activity) ? entryOf(activity).name : std::string_view{};
}

bool PlaceholderActivity::init() {
    const ActivityEntry& entry = entryOf(activity_);
    if (!runActivityPrologue(app::ActivitySetup{entry.panelGlobal, entry.layerTag, true})) return false;
    auto* picture = engine::Sprite::create(screens::numberedName("holiday_new_level_%d.png", activity_));
    picture->setPosition(512 * sx, 384 * sy);
    picture->setScale(sx, sy);
    addChild(picture);
    auto* name = engine::Label::createWithTTF(entry.name, "arial.ttf", kNameFontSize);
    name->setPosition(512 * sx, 200 * sy);
    name->setScale(sx, sy);
    addChild(name);
    return true;
}
