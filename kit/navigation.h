// The screens an activity leads to, reached from below: the panel's level,
// play and next buttons and the back key open screens of a higher layer. The
// game's wiring fills this in at start; until then every entry is empty and
// opens nothing.
#pragma once

namespace engine {
class Layer;
class Scene;
}  // namespace engine

namespace kit {

struct Navigation {
    engine::Scene* (*exitPopupScene)() = nullptr;    // pushed by the panel's level button
    engine::Layer* (*exitPopupLayer)() = nullptr;    // added over the paused activity by the back key
    engine::Scene* (*levelPickerScene)() = nullptr;  // pushed by the panel's play button
    engine::Scene* (*loaderScene)() = nullptr;       // replaces the activity for its next button
};

void setNavigation(const Navigation& navigation);

// Each returns null when the wiring has not filled the entry in.
engine::Scene* makeExitPopupScene();
engine::Layer* makeExitPopupLayer();
engine::Scene* makeLevelPickerScene();
engine::Scene* makeLoaderScene();

}  // namespace kit
