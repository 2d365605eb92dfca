// The order nodes are drawn in: children by local z (negative z before the
// parent), then everything by global z, keeping tree order among equals.
// Input uses the same order, topmost first.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Node;

struct DrawItem {
    const Node* node;
    AffineTransform world;
    std::optional<Rect> clip;  // world rectangle of the enclosing clipping nodes
};

// Every node of the tree, hidden ones too, bottom first.
std::vector<Node*> nodesInDrawOrder(Node* root);
// The visible nodes with their world transforms and clips, bottom first.
std::vector<DrawItem> buildDrawList(const Node* root);

}  // namespace engine
