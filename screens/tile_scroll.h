// The scrolling parts of the tile screens: the vertical tile view, the tile
// column the loader and the exit popup share, and the scroll handle that
// follows a view's scrolled percent.
#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "screens/activity_tile.h"

namespace engine {
class Node;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace screens {

// A vertical view of `view` size over `inner` content (widened to the view),
// bouncing, without a scroll bar, anchored at its centre.
engine::ui::ScrollView* makeTileView(engine::Size view, engine::Size inner);

// The column at the right of the loader and the exit popup: seven tiles,
// least played at the top, the top of the column in view.
struct TileColumn {
    engine::ui::ScrollView* view = nullptr;
    ActivityTiles tiles;
    std::array<engine::Vec2, kActivityCount> slots{};
};
TileColumn addTileColumn(engine::Node* parent, const TileCallback& onTap);

// Where a scroll handle sits: `top` - `perPercent` x percent, snapped to its
// stops when it reaches the limits beyond them, and never outside the stops.
struct HandleTravel {
    float top;
    float perPercent;
    float lowLimit;  // at or below: lowStop
    float lowStop;
    float highLimit;  // at or above: highStop
    float highStop;

    float handleY(float scrolledPercent) const;
};

}  // namespace screens
