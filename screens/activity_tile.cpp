/*
 * Builds the picture buttons that open activities, arranges them by how often each was opened, and
 * runs the tap they share. LevelValue feeds both the NEW tags and the ordering, and it is read as
 * it stands at the call, so it has to be filled beforehand. An accepted tap passes the chosen
 * number on through Which_View_Redirect and ends in openActivity. The caller owns the busy flag,
 * so it can share that flag with its other buttons.
 */
#include "screens/activity_tile.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/saved_keys.h"
#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "kit/choreography.h"
#include "kit/sprites.h"
#include "screens/tile_layout.h"

namespace screens {
namespace {

using namespace tile_layout;

engine::Sprite* makeNewTag(int activity, const TileStyle& style) {
    auto* tag = engine::Sprite::create(kNewTagFrames[0]);
    tag->setPosition(style.newTagPosition);
    tag->setScale(style.newTagScale);
    const std::vector<std::string> frames(kNewTagFrames.begin(), kNewTagFrames.end());
    tag->runAction(kit::forever(engine::Animate::create(engine::Animation::fromPictures(frames, kNewTagFrameDelay))));
    // Decided once, when the tile is built: a count of 0 shows the tag, 1 hides it. A later change
    // of LevelValue does not reach the tag by itself.
    tag->setVisible(LevelValue[activity] <= 0);
    return tag;
}

void runHostCalls(std::span<const HostStep> calls) {
    for (HostStep call : calls) call();
}

}  // namespace

engine::ui::Button* makeActivityTile(int activity, const TileStyle& style, TileCallback onTap,
                                     engine::Sprite** newTag) {
    auto* tile = engine::ui::Button::create(kit::numberedName(kTilePattern, activity));
    tile->setTag(activity);
    tile->setScale(style.tileScale);
    tile->addTouchEventListener(std::move(onTap));
    engine::Sprite* tag = makeNewTag(activity, style);
    tile->addChild(tag);
    if (newTag != nullptr) *newTag = tag;
    return tile;
}

ActivityTiles addActivityTiles(engine::ui::ScrollView* view, std::span<const engine::Vec2, kActivityCount> slots,
                               const TileStyle& style, const TileCallback& onTap) {
    ActivityTiles made;
    for (int n = 1; n <= kActivityCount; ++n) {
        made.tiles[n] = makeActivityTile(n, style, onTap, &made.newTags[n]);
        // Activity numbers start at 1 and slots at 0: tile 1 takes slots[0], tile 7 takes
        // slots[6].
        made.tiles[n]->setPosition(slots[static_cast<std::size_t>(n - 1)]);
        view->addChild(made.tiles[n]);
    }
    return made;
}

PlayCounts playCountsFromLevelValue() {
    PlayCounts counts{};
    for (int n = 1; n <= kActivityCount; ++n) counts[n] = LevelValue[n];
    return counts;
}

std::array<int, kActivityCount> leastPlayedOrder(const PlayCounts& counts) {
    std::array<int, kActivityCount> order{};
    // Starts as 1 to 7, then sorts. Counts 2, 0, 1, 0, 5, 0, 1 for activities 1 to 7 give the
    // order 2, 4, 6, 3, 7, 1, 5.
    std::iota(order.begin(), order.end(), 1);
    // A stable sort by count is the "lowest unused activity with the k-th
    // smallest count" rule, and stays a permutation whatever the counts hold.
    std::stable_sort(order.begin(), order.end(), [&counts](int a, int b) { return counts[a] < counts[b]; });
    return order;
}

void arrangeLeastPlayedFirst(const ActivityTiles& tiles, std::span<const engine::Vec2, kActivityCount> slots) {
    const auto order = leastPlayedOrder(playCountsFromLevelValue());
    // Here k is the slot and order[k] the activity shown in it. Every tile must exist, as none is
    // checked for null.
    for (std::size_t k = 0; k < order.size(); ++k) tiles.tiles[order[k]]->setPosition(slots[k]);
}

bool runTileTap(const TileTapSteps& steps, bool& busy, engine::Ref* sender, TileEvent event) {
    auto& audio = engine::AudioEngine::instance();
    // Stands before the filter below, so even a touch that is then refused silences the effects.
    if (steps.stopEffects == EffectsStop::OnEveryEvent) audio.stopAllEffects();
    const auto* tile = dynamic_cast<const engine::Node*>(sender);
    if (event != TileEvent::ENDED || busy || tile == nullptr) return false;
    // Set first, since nothing after it is handed the tile: the launch below reads the number back
    // from here.
    Which_View_Redirect = tile->getTag();
    open_check = 0;
    // Not cleared here. The scene changes only next frame, so a second tile released in this one
    // must find the flag set.
    busy = true;
    if (steps.stopEffects == EffectsStop::OnAccepted) audio.stopAllEffects();
    if (!steps.hostCallsAfterCount) runHostCalls(steps.hostCalls);
    app::countLevelPlay();
    if (steps.hostCallsAfterCount) runHostCalls(steps.hostCalls);
    openActivity(Which_View_Redirect, steps.opening);
    return true;
}

}  // namespace screens
