/*
 * Walks a node's subtree depth first and gives every node in it one global z.
 */
#include "kit/popup_order.h"

#include "engine/scene/node.h"

namespace kit {

void drawAbove(engine::Node* node, float z) {
    if (node == nullptr) return;
    node->setGlobalZOrder(z);
    for (const auto& child : node->getChildren()) drawAbove(child.get(), z);
}

}  // namespace kit
