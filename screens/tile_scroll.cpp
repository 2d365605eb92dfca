/*
 * Builds the vertical tile views and turns a scrolled percent into a handle position.
 * addTileColumn is the ready-made column on top of makeTileView, which other screens can also fill
 * with their own slots.
 */
#include "screens/tile_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scroll_view.h"
#include "kit/screen.h"
#include "screens/tile_layout.h"

namespace screens {
namespace {

using namespace tile_layout;

constexpr TileStyle kColumnTiles{kColumnTileScale, kColumnNewTagAt, kColumnNewTagScale};

}  // namespace

engine::ui::ScrollView* makeTileView(engine::Size view, engine::Size inner) {
    auto* scroll = engine::ui::ScrollView::create();
    scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    scroll->setContentSize(view);
    scroll->setInnerContainerSize(inner);
    scroll->setBounceEnabled(true);
    scroll->setScrollBarEnabled(false);
    scroll->setAnchorPoint(tile_layout::kViewAnchor);
    return scroll;
}

TileColumn addTileColumn(engine::Node* parent, const TileCallback& onTap) {
    const auto factors = kit::OrientationFactors::fromWindow();
    TileColumn column;
    column.view = makeTileView(kColumnView, kColumnInner);
    column.view->setPosition(kColumnAt.x * factors.fx, kColumnAt.y * factors.fy);
    column.view->setScale(kColumnScale);
    const float x = column.view->getInnerContainerSize().width / 2;
    for (std::size_t k = 0; k < column.slots.size(); ++k) {
        // Slots run downwards from 2160 in steps of 280, so the seventh and last stands at 480.
        column.slots[k] = {x, kColumnTopSlot - kColumnSlotStep * static_cast<float>(k)};
    }
    column.tiles = addActivityTiles(column.view, column.slots, kColumnTiles, onTap);
    parent->addChild(column.view);
    arrangeLeastPlayedFirst(column.tiles, column.slots);
    return column;
}

float HandleTravel::handleY(float scrolledPercent) const {
    // A NaN would pass both limit tests and the clamp unchanged, so a percent that is not finite
    // counts as 0.
    const float percent = std::isfinite(scrolledPercent) ? scrolledPercent : 0;
    float y = top - perPercent * percent;
    // With the picker's values (508, 5, 229, 230, 508, 507), 0% gives 508 and snaps to 507, 50%
    // gives 258, and 56% gives 228 and snaps to 230.
    if (y <= lowLimit) y = lowStop;
    if (y >= highLimit) y = highStop;
    return std::clamp(y, std::min(lowStop, highStop), std::max(lowStop, highStop));
}

}  // namespace screens
