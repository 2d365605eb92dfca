/*
 * Flattens the tree into a draw list, then draws its items one by one in list order.
 */
#include "platform/window/scene_painter.h"

#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"
#include "engine/widgets/grid_canvas.h"

namespace holiday {

std::size_t paintTree(const engine::Node* root, engine::Canvas& canvas) {
    const std::vector<engine::DrawItem> items = engine::buildDrawList(root);
    for (const engine::DrawItem& item : items) {
        // Pushed and popped per item on the plain canvas, even for warped nodes, so no clip
        // carries over to the next item.
        if (item.clip) canvas.pushClip(*item.clip);
        if (const engine::NodeGrid* grid = engine::activeGridAbove(item.node)) {
            engine::GridWarpCanvas warped(canvas, *grid);
            item.node->draw(warped, item.world);
        } else {
            item.node->draw(canvas, item.world);
        }
        if (item.clip) canvas.popClip();
    }
    return items.size();
}

}  // namespace holiday
