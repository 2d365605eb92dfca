#include "activities/placeholder/placeholder_activity.h"

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/label.h"
#include "kit/activity_table.h"
#include "kit/sprites.h"

namespace {

constexpr float kNameFontSize = 48;

}  // namespace

PlaceholderActivity* PlaceholderActivity::create(int activity) {
    // Turning unknown numbers away before construction means nameOf finds its row when init asks
    // for the label text.
    if (kit::findActivity(activity) == nullptr) return nullptr;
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
    const kit::ActivityRow* row = kit::findActivity(activity);
    return row != nullptr ? row->name : std::string_view{};
}

bool PlaceholderActivity::init() {
    if (!runActivityPrologue(kit::ActivitySetup{activity_, true})) return false;
    // The number fills %d: activity 2 loads holiday_new_level_2.png.
    kit::addSprite(this, kit::numberedName("holiday_new_level_%d.png", activity_), {512 * sx, 384 * sy}, sx, sy);
    auto* name = engine::Label::createWithTTF(nameOf(activity_), "arial.ttf", kNameFontSize);
    name->setPosition(512 * sx, 200 * sy);
    name->setScale(sx, sy);
    addChild(name);
    return true;
}
