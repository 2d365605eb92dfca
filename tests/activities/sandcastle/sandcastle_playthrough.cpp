// The sand castle as a child plays it: tap the planks from the top of the
// pile, take the hammer and strike each mark, carry four shovels of sand to
// the frame, take the tray and rub it over the moulds, choose a design and
// press done, tap the boxes of the design, then drag decorations onto the
// castle. The finished castle brings the next button.
#include "tests/activities/sandcastle/sandcastle_playthrough.h"
#include "activities/sandcastle/sandcastle.h"
#include "engine/scene/sprite.h"
#include "tests/activities/playthrough.h"

namespace playthrough {
namespace {

using namespace sandcastle;
using View = SandCastleView;

using sandcastle_fingers::fingerOnMark;
using sandcastle_fingers::kDropFinger;
constexpr std::array<engine::Vec2, 2> kOverMouldPairs{sandcastle_fingers::kOverSeaAndSeahorse,
                                                      sandcastle_fingers::kOverSquirrelAndTeddy};
constexpr int kRubsPerGo = 100;

Gesture tapWhenReady(const View& beach, const engine::Node* node) {
    return standsReady(beach, node) ? tap(placeOf(beach, node)) : wait(0.3);
}

// The topmost plank left, once none is still flying in or away.
Gesture layPlanks(const View& beach) {
    for (const engine::Sprite* plank : beach.planks) {
        if (plank->getNumberOfRunningActions() != 0) return wait(0.3);
    }
    for (int p = kPlanks; p >= 1; --p) {
        if (beach.planks[p]->getOpacity() == kFresh) {
            return beach.planks[p]->isVisible() ? tap(kPlankPiles[p]) : wait(0.3);
        }
    }
    return wait(0.3);
}

// A touch that holds the hit point on the mark: the hammer strikes as the finger moves.
Gesture strike(engine::Vec2 finger) { return stroke({finger, finger}, 1); }

Gesture nail(const View& beach) {
    if (beach.state.hammerState != View::HammerState::Following) return wait(0.5);  // the second after a blow
    for (const Side side : {Side::Left, Side::Right}) {
        const auto& nails = side == Side::Left ? beach.leftNails : beach.rightNails;
        for (int n = 1; n <= kNailsPerSide; ++n) {
            if (nails[n]->getOpacity() > kDriven) return strike(fingerOnMark(side, n));
        }
    }
    return wait(0.5);
}

Gesture shovelSand(const View& beach) {
    switch (beach.state.shovelState) {
        case View::ShovelState::Ready:
            return standsReady(beach, beach.shovel) ? drag(placeOf(beach, beach.shovel), kDropFinger) : wait(0.3);
        case View::ShovelState::Following:  // lifted on the way: the shovel follows the next drag
            return drag(placeOf(beach, beach.shovel), kDropFinger);
        case View::ShovelState::NotOffered:
            break;
    }
    return wait(0.5);
}

// Each mould of a pair takes its rubs while above the rubbable mark.
Gesture pressMoulds(const View& beach) {
    if (beach.state.trayState == View::TrayState::NotTaken) return tapWhenReady(beach, beach.tray);
    if (beach.state.trayState != View::TrayState::Following) return wait(0.5);
    for (std::size_t pair = 0; pair < kOverMouldPairs.size(); ++pair) {
        if (beach.state.toyProgress[2 * pair] > kRubbable || beach.state.toyProgress[2 * pair + 1] > kRubbable)
            return rub(kOverMouldPairs[pair], kOverMouldPairs[pair], kOverMouldPairs[pair] + engine::Vec2{1, 0},
                       kRubsPerGo);
    }
    return wait(0.5);
}

Gesture chooseCastle(const View& beach, Choices& choose) {
    const engine::Sprite* design = beach.thumbnails[choose.upTo(kDesigns)];
    if (beach.state.castleChoice == View::CastleChoice::Chosen && beach.doneButton->isVisible() && !choose.oneIn(4))
        return tap(placeOf(beach, beach.doneButton));
    return tapWhenReady(beach, design);
}

Gesture pourBoxes(const View& beach, Choices& choose) {
    std::vector<const engine::Node*> waiting;
    for (int b = 1; b <= kBoxes; ++b) {
        const engine::Sprite* box = beach.boxes[b];
        if (boxInSet(beach.state.castleType, b) && box->getOpacity() == kFresh && standsReady(beach, box))
            waiting.push_back(box);
    }
    return waiting.empty() ? wait(0.5) : tap(placeOf(beach, choose.oneOf(waiting)));
}

// A decoration from the panel onto the castle, or the panel's other page.
Gesture decorate(const View& beach, Choices& choose) {
    std::vector<const engine::Node*> items;
    for (const engine::Sprite* item : beach.decorationItems) {
        if (standsReady(beach, item)) items.push_back(item);
    }
    if (items.empty() || choose.oneIn(5)) {
        for (const engine::Sprite* button : {beach.decorationDownButton, beach.decorationUpButton}) {
            if (standsReady(beach, button)) return tap(placeOf(beach, button));
        }
        if (items.empty()) return wait(0.5);
    }
    const engine::Vec2 onCastle = kDesignTable[1].centre + engine::Vec2{static_cast<float>(choose.upTo(160) - 80),
                                                                        static_cast<float>(choose.upTo(120) - 60)};
    return drag(placeOf(beach, choose.oneOf(items)), onCastle);
}

Gesture next(const kit::ActivityScreen& screen, Choices& choose) {
    const auto& beach = static_cast<const View&>(screen);
    if (nextButtonShown(beach)) return decorate(beach, choose);
    switch (beach.state.buildStep) {
        case View::BuildStep::Planks:
            return layPlanks(beach);
        case View::BuildStep::HammerOffered:
            return tapWhenReady(beach, beach.hammer);
        case View::BuildStep::HammerTaken:
            return beach.state.hammerState == View::HammerState::AllNailed ? shovelSand(beach) : nail(beach);
        case View::BuildStep::Moulds:
            break;
    }
    if (beach.state.trayState != View::TrayState::AllDone) return pressMoulds(beach);
    if (beach.state.castleChoice != View::CastleChoice::Confirmed) return chooseCastle(beach, choose);
    return pourBoxes(beach, choose);
}

}  // namespace

const PlayThrough kSandCastlePlayThrough{"SandCastleView", &next, &nextButtonShown};

}  // namespace playthrough
