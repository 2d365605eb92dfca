/*
 * Holds one table of scene and layer factories, shared by all callers, and calls an entry when its
 * screen is wanted. Setting the table replaces it whole, so an entry left empty in the new one is
 * emptied.
 */
#include "kit/navigation.h"

namespace kit {
namespace {

Navigation& current() {
    static Navigation navigation;
    return navigation;
}

template <typename Result>
Result* make(Result* (*factory)()) {
    return factory != nullptr ? factory() : nullptr;
}

}  // namespace

void setNavigation(const Navigation& navigation) { current() = navigation; }

engine::Scene* makeExitPopupScene() { return make(current().exitPopupScene); }
engine::Layer* makeExitPopupLayer() { return make(current().exitPopupLayer); }
engine::Scene* makeLevelPickerScene() { return make(current().levelPickerScene); }
engine::Scene* makeLoaderScene() { return make(current().loaderScene); }

}  // namespace kit
