// Paints a node tree on a canvas as the screen shows it: every visible node
// in draw order with its world transform, inside the clips of its clipping
// ancestors, and bent through the grid of an active NodeGrid above it.
#pragma once

#include "engine/render/canvas.h"

namespace engine {
class Node;
}

namespace holiday {

// Returns the number of nodes painted.
std::size_t paintTree(const engine::Node* root, engine::Canvas& canvas);

}  // namespace holiday
