/*
 * Renders the scene stack as nested JSON, walking each scene's tree depth first. dumpSceneStack
 * starts dumpNode on each scene; dumpNode writes the common fields, lets the widget helpers add
 * what depends on the node's type, and calls itself for the children. The nodes are only read,
 * through const references.
 */
#include "platform/log/scene_dump.h"

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/log/widget_dump.h"

namespace holiday {
namespace {

// Flattened to [x, y, width, height].
Json rect(const engine::Rect& r) {
    return Json::array({rounded(r.origin.x), rounded(r.origin.y), rounded(r.size.width), rounded(r.size.height)});
}

}  // namespace

Json dumpNode(const engine::Node& node) {
    // Keys print in the order they are first assigned, so moving a line below changes the output's
    // layout.
    Json j;
    j["type"] = node.typeName();
    j["class"] = std::string(node.className());
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    // A node that is neither a sprite nor a button gets an empty string, so the key is present on
    // every node.
    j["image"] = sprite ? sprite->getFileName() : pictureOfWidget(node);
    j["text"] = textOfWidget(node);
    j["tag"] = node.getTag();
    j["x"] = rounded(node.getPositionX());
    j["y"] = rounded(node.getPositionY());
    j["w"] = rounded(node.getContentSize().width);
    j["h"] = rounded(node.getContentSize().height);
    j["ax"] = rounded(node.getAnchorPoint().x);
    j["ay"] = rounded(node.getAnchorPoint().y);
    j["sx"] = rounded(node.getScaleX());
    j["sy"] = rounded(node.getScaleY());
    j["rot"] = rounded(node.getRotation());
    j["opacity"] = node.getOpacity();
    j["visible"] = node.isVisible();
    j["z"] = node.getLocalZOrder();
    j["gz"] = rounded(node.getGlobalZOrder());
    j["box"] = rect(node.getBoundingBox());
    j["world"] = rect(node.getWorldBoundingBox());
    j["actions"] = node.getNumberOfRunningActions();
    // Called before the children are added, which keeps a node's own fields ahead of its subtree.
    addWidgetFields(node, j);
    // Stays [] for a leaf, so readers can iterate over it without a null check.
    Json children = Json::array();
    for (const auto& child : node.getChildren()) children.push_back(dumpNode(*child));
    j["children"] = std::move(children);
    return j;
}

Json dumpSceneStack() {
    const auto& director = engine::Director::instance();
    Json stack = Json::array();
    // A scene is dumped like an ordinary node, as the root of its own tree.
    for (const engine::Scene* scene : director.getSceneStack()) stack.push_back(dumpNode(*scene));
    return Json{{"t", roundedTime()}, {"paused", director.isPaused()}, {"stack", std::move(stack)}};
}

}  // namespace holiday
