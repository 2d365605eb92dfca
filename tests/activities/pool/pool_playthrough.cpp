// Pool cleaning as a child plays it: take the net, steer it over each leaf
// and then over the bin, once more over the bin when all are in, tap the
// drain tap, then the fill tap, and place the toys from the side panel. The
// next button comes while the pool fills.
#include "tests/activities/pool/pool_playthrough.h"
#include "activities/pool/pool.h"
#include "engine/scene/sprite.h"
#include "tests/activities/playthrough.h"

namespace playthrough {
namespace {

using namespace pool;

using pool_fingers::kFingerOverBin;
using pool_fingers::kFingerOverLeaf;

Gesture steerNet(const Swimingpool& pool, engine::Vec2 to) { return drag(placeOf(pool, pool.netFront), to, 10); }

Gesture fishLeaves(const Swimingpool& pool) {
    for (int n = 1; n <= kLeafCount; ++n) {
        if (pool.state.leafState[n] == LeafState::InPool) return steerNet(pool, kFingerOverLeaf[n]);
    }
    // Over the bin: the leaves drop in; once they all are, once more ends the cleaning.
    return steerNet(pool, kFingerOverBin);
}

Gesture tapWhenReady(const Swimingpool& pool, const engine::Sprite* tool) {
    return standsReady(pool, tool) ? tap(placeOf(pool, tool)) : wait(0.5);
}

Gesture placeToys(const Swimingpool& pool, Choices& choose) {
    if (pool.state.toysPlaced == kToyCount) return {};
    std::vector<const engine::Node*> fresh;
    for (const engine::Sprite* toy : pool.panelToys) {
        if (toy->getOpacity() >= kFreshToyOpacity && standsReady(pool, toy)) fresh.push_back(toy);
    }
    if (!fresh.empty() && !choose.oneIn(6)) return tap(placeOf(pool, choose.oneOf(fresh)));
    // The other page.
    for (const engine::Sprite* button : {pool.downButton, pool.upButton}) {
        if (standsReady(pool, button)) return tap(placeOf(pool, button));
    }
    return wait(0.5);
}

Gesture next(const kit::ActivityScreen& screen, Choices& choose) {
    const auto& pool = static_cast<const Swimingpool&>(screen);
    switch (pool.state.poolStage) {
        case PoolStage::NetWaiting:
            return tapWhenReady(pool, pool.netThumb);
        case PoolStage::NetInHand:
            return fishLeaves(pool);
        case PoolStage::LeavesDone:
            return tapWhenReady(pool, pool.drainTap);
        case PoolStage::Drained:
            return tapWhenReady(pool, pool.fillTap);
        case PoolStage::Filled:
            return placeToys(pool, choose);
    }
    return {};
}

}  // namespace

const PlayThrough kPoolPlayThrough{"Swimingpool", &next, &nextButtonShown};

}  // namespace playthrough
