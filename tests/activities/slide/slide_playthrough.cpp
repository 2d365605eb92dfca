// Slide repair as a child plays it: take the bolt tool onto each loose bolt
// in turn, take the spray and rub the dust off, take the colour and paint the
// slide back, which brings the next button; then, by the seesaw, seat both
// girls and rock them from either side.
#include "tests/activities/slide/slide_playthrough.h"
#include "activities/slide/slide.h"
#include "engine/scene/sprite.h"
#include "tests/activities/playthrough.h"

namespace playthrough {
namespace {

using namespace slide;

using slide_fingers::kOnSlideA;
using slide_fingers::kOnSlideB;
// Each go of rubbing: the work takes 199 steps, so a few goes.
constexpr int kRubsPerGo = 80;

// Down on the tool, then to and fro over the slide, and up.
Gesture rubSlide(engine::Vec2 tool) { return rub(tool, kOnSlideA, kOnSlideB, kRubsPerGo); }

bool toolReady(const Sliderepaireview& slide, const engine::Sprite* tool) {
    return tool->getTag() == kToolReady && tool->isVisible() && reachable(slide, placeOf(slide, tool));
}

// The bolt tool, from the panel or from where it waits in hand, onto the
// bolt whose turn it is.
Gesture fitBolt(const Sliderepaireview& slide, engine::Vec2 from) {
    if (slide.state.boltsFitted >= kBoltCount) return wait(0.5);
    return drag(from, kBolts[slide.state.boltsFitted + 1].loose);
}

Gesture playSeesaw(const Sliderepaireview& slide, Choices& choose) {
    for (const engine::Sprite* girl : {slide.standingGirl1, slide.standingGirl2}) {
        if (girl->getOpacity() == kStandingOpacity)
            return standsReady(slide, girl) ? tap(placeOf(slide, girl)) : wait(0.5);
    }
    const bool fromGirl1 = choose.oneIn(2);
    const Seat ready = fromGirl1 ? slide.state.seatReady1 : slide.state.seatReady2;
    if (ready != Seat::Ready) return wait(0.5);
    return tap(placeOf(slide, fromGirl1 ? slide.seatedGirl1 : slide.seatedGirl2));
}

Gesture next(const kit::ActivityScreen& screen, Choices& choose) {
    const auto& slide = static_cast<const Sliderepaireview&>(screen);
    switch (slide.state.toolStage) {
        case ToolStage::BoltToolFree:
            return fitBolt(slide, placeOf(slide, slide.panelBoltTool));
        case ToolStage::BoltToolInHand:
            return fitBolt(slide, placeOf(slide, slide.boltToolInHand));
        case ToolStage::BoltFitted:
            return slide.state.boltsFitted == kBoltStepClosed && toolReady(slide, slide.panelSpray)
                       ? rubSlide(placeOf(slide, slide.panelSpray))
                       : wait(0.5);
        case ToolStage::SprayInHand:
            return rubSlide(placeOf(slide, slide.sprayInHand));
        case ToolStage::ColourToolFree:
            return toolReady(slide, slide.panelColourTool) ? rubSlide(placeOf(slide, slide.panelColourTool))
                                                           : wait(0.5);
        case ToolStage::ColourToolInHand:
            return rubSlide(placeOf(slide, slide.colourToolInHand));
        case ToolStage::PlayStage:
            return playSeesaw(slide, choose);
        default:
            return wait(0.5);
    }
}

}  // namespace

const PlayThrough kSlidePlayThrough{"Sliderepaireview", &next, &nextButtonShown};

}  // namespace playthrough
