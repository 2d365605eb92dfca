// The activity tile the four tile screens share (level list, loader, level
// picker, exit popup): the picture button with its blinking NEW tag, the
// least-played ordering of their slots, and the tile tap that opens an
// activity, with each screen's own steps around it.
#pragma once

#include <array>
#include <span>

#include "engine/base/geometry.h"
#include "engine/ui/widget.h"
#include "kit/numbered.h"
#include "screens/activity_launcher.h"

namespace engine {
class Node;
class Ref;
class Sprite;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace screens {

inline constexpr int kActivityCount = 7;

using TileEvent = engine::ui::Widget::TouchEventType;
using TileCallback = engine::ui::Widget::TouchCallback;

// How one screen shows its tiles.
struct TileStyle {
    float tileScale = 1;
    engine::Vec2 newTagPosition;  // in the tile's own coordinates
    float newTagScale = 1;
};

// The seven tiles of a screen and their NEW tags, by activity number.
struct ActivityTiles {
    kit::ByNumber<engine::ui::Button*, kActivityCount> tiles{};
    kit::ByNumber<engine::Sprite*, kActivityCount> newTags{};
};

// Tile `activity`: the button "holiday_new_level_%d.png" of its number, tagged
// with it, calling `onTap`, with its NEW tag (hidden once LevelValue counts
// an opening).
engine::ui::Button* makeActivityTile(int activity, const TileStyle& style, TileCallback onTap,
                                     engine::Sprite** newTag = nullptr);
// The seven tiles in activity order, tile n at slots[n - 1], added to the view.
ActivityTiles addActivityTiles(engine::ui::ScrollView* view, std::span<const engine::Vec2, kActivityCount> slots,
                               const TileStyle& style, const TileCallback& onTap);

// The opening counts of activities 1 to 7, by activity number.
using PlayCounts = kit::ByNumber<int, kActivityCount>;
PlayCounts playCountsFromLevelValue();
// Activity numbers, least opened first; equal counts keep the lower number first.
std::array<int, kActivityCount> leastPlayedOrder(const PlayCounts& counts);
// Moves the tile of the k-th least-played activity to slot k.
void arrangeLeastPlayedFirst(const ActivityTiles& tiles, std::span<const engine::Vec2, kActivityCount> slots);

// What a screen does around the shared tile tap.
enum class EffectsStop {
    None,
    OnEveryEvent,  // first of all, for any touch phase on a tile
    OnAccepted,    // once the tap is accepted, after its flags are set
};
using HostStep = void (*)();

struct TileTapSteps {
    EffectsStop stopEffects = EffectsStop::None;
    std::span<const HostStep> hostCalls;
    bool hostCallsAfterCount = false;  // after the "LevelPlay%d" increase instead of before it
    Opening opening = Opening::ReplaceRunning;
};

// The shared tile tap: only a touch-ended event while `busy` is false is
// accepted; it sets Which_View_Redirect to the tile's tag, clears open_check,
// sets `busy`, makes the screen's host calls, counts the opening and opens
// the activity. Returns whether the tap was accepted.
bool runTileTap(const TileTapSteps& steps, bool& busy, engine::Ref* sender, TileEvent event);

}  // namespace screens
