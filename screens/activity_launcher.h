// Which scene each activity number opens, and the two ways a screen opens one.
#pragma once

namespace engine {
class Scene;
}

namespace screens {

// A new scene of the activity with this number (Which_View_Redirect's
// numbering) in the activity table; null for any other number.
engine::Scene* createActivityScene(int number);

enum class Opening {
    // The new screen takes the running scene's place.
    ReplaceRunning,
    // The new screen becomes the only scene: from a pushed popup or picker,
    // the activity covered beneath goes as well.
    ReplaceWholeStack,
};

// Opens `scene` (nothing when null); the change takes effect next frame.
void openScene(engine::Scene* scene, Opening how);
// Opens activity `number` once its files have arrived (arrival_wait.h); false,
// and nothing changes, outside 1 to 7.
bool openActivity(int number, Opening how);

}  // namespace screens
