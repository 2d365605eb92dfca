/*
 * Flattens a node tree into a list, bottom first. walk() descends recursively with the world
 * transform and clip gathered so far and emits one Visit per node; ordered() then sorts the visits
 * by global z. The two public functions differ in whether hidden nodes are left out and in how
 * much of a Visit they keep.
 */
#include "engine/scene/draw_order.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

struct Visit {
    Node* node;
    AffineTransform world;
    std::optional<Rect> clip;
    std::size_t treeOrder;
};

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float minX = std::max(a->minX(), b.minX()), maxX = std::min(a->maxX(), b.maxX());
    const float minY = std::max(a->minY(), b.minY()), maxY = std::min(a->maxY(), b.maxY());
    // Disjoint rectangles give a zero size, not an absent clip, which would mean unlimited. For x
    // ranges 0 to 10 and 20 to 30, the width is max(0, 10 - 20) = 0.
    return Rect{minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

void walk(Node* node, const AffineTransform& parentWorld, const std::optional<Rect>& clip, bool skipHidden,
          std::vector<Visit>& out) {
    // Returning here drops the whole subtree, visible descendants included.
    if (skipHidden && !node->isVisible()) return;
    const AffineTransform world = parentWorld.after(node->getNodeToParentTransform());
    std::optional<Rect> childClip = clip;
    if (node->clipsChildren()) {
        const Size s = node->getContentSize();
        childClip = intersect(clip, world.apply(Rect{0, 0, s.width, s.height}));
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        walk(children[i].get(), world, childClip, skipHidden, out);
    }
    // The node gets its ancestors' clip; its own rectangle limits only its children.
    out.push_back(Visit{node, world, clip, out.size()});
    for (; i < children.size(); ++i) walk(children[i].get(), world, childClip, skipHidden, out);
}

std::vector<Visit> ordered(Node* root, bool skipHidden) {
    std::vector<Visit> visits;
    if (root == nullptr) return visits;
    walk(root, AffineTransform::identity(), std::nullopt, skipHidden, visits);
    std::stable_sort(visits.begin(), visits.end(), [](const Visit& a, const Visit& b) {
        return a.node->getGlobalZOrder() < b.node->getGlobalZOrder();
    });
    return visits;
}

}  // namespace

std::vector<Node*> nodesInDrawOrder(Node* root) {
    std::vector<Node*> nodes;
    for (const Visit& v : ordered(root, false)) nodes.push_back(v.node);
    return nodes;
}

std::vector<DrawItem> buildDrawList(const Node* root) {
    std::vector<DrawItem> items;
    for (const Visit& v : ordered(const_cast<Node*>(root), true)) items.push_back(DrawItem{v.node, v.world, v.clip});
    return items;
}

}  // namespace engine
