// The touch handlers: touch down runs the checks of the building steps in
// their order; touch move drags the decoration and the tools; touch up drops
// the decoration.
#include "activities/sandcastle/sandcastle.h"
#include "engine/scene/sprite.h"
#include "kit/sprites.h"

using namespace sandcastle;

bool SandCastleView::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    const auto hit = [this](const engine::Node* node) { return kit::hits(node, touchPoint); };
    for (int i = 1; i <= kDecorations; ++i) {
        if (hit(decorationItems[i])) placeDecoration(i);
    }
    if (hit(decorationDownButton)) showDecorationPage(2);
    if (hit(decorationUpButton)) showDecorationPage(1);
    if (hit(doneButton) && state.castleChoice == CastleChoice::Chosen) confirmDesign();
    for (int d = 1; d <= kDesigns; ++d) {
        if (hit(thumbnails[d])) chooseDesign(d);
    }
    for (int b = 1; b <= kBoxes; ++b) {
        if (hit(boxes[b])) pourBox(b);
    }
    if (state.buildStep == BuildStep::Planks) {
        // The planks lie in a pile: only the topmost one under the finger is taken.
        for (int p = kPlanks; p >= 1; --p) {
            if (hit(planks[p])) {
                usePlank(p);
                return true;
            }
        }
    }
    if (hit(hammer) && nailsRemain()) takeHammer();
    if (hit(shovel) && state.shovelState == ShovelState::Ready && state.loadCount <= kLoads) {
        takeShovel();
        return true;
    }
    if (hit(tray) && state.trayState == TrayState::NotTaken) takeTray();
    return true;
}

void SandCastleView::onTouchMoved(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    if (state.selectedDecoration != 0) dragDecoration();
    if (state.trayState == TrayState::Following) rubMoulds();
    if (state.hammerState == HammerState::Following) swingHammer();
    if (state.shovelState == ShovelState::Following) carryShovel();
}

void SandCastleView::onTouchEnded(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    if (state.selectedDecoration != 0) dropDecoration();
}
