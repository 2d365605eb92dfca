/*
 * A scene takes the window's size when it is built, places its bottom-left corner at its position,
 * and is named after its first child with a class name.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

std::string_view Scene::screenClass() const {
    for (const auto& child : getChildren()) {
        if (!child->className().empty()) return child->className();
    }
    return {};
}

}  // namespace engine
