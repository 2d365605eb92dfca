// Popups over an activity draw above all of it, also above the nodes the
// activity gives a global z of their own (a bin, a net, a progress marker,
// hint hands): every node of the popup gets a global z above theirs. Input
// follows the drawing order, so the popup is also the first to be touched.
#pragma once

namespace engine {
class Node;
}

namespace kit {

// Above any global z an activity uses.
inline constexpr float kUnlockPopupGlobalZ = 1000;
inline constexpr float kExitPopupGlobalZ = 2000;

// Gives `node` and its whole subtree, as it is now, the global z `z`.
void drawAbove(engine::Node* node, float z);

}  // namespace kit
