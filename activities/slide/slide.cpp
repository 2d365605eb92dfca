// The slide repair screen's set-up: the repair stage with its tools and
// progress bar, then the play stage waiting below the screen.
#include "activities/slide/slide.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/progress_timer.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace slide;

// Builds every node of the activity up front, with the later ones hidden, transparent or parked
// outside the screen, so that the steps of play need only show, move or recolour them. The shared
// prologue runs first, and its failure ends the set-up with false. The repair stage has to come
// before the tools and the progress bar, because both add sprites to the layer it creates. Nodes
// put on the screen itself, such as the bar, the seesaw and the hands, do not travel with either
// layer and must be moved or cleared separately.
bool Sliderepaireview::init() {
    if (!runActivityPrologue({kActivityNumber, false})) return false;
    addRepairStage();
    addTools();
    addProgressBar();
    addPlayStage();
    addHintHands();
    return true;
}

void Sliderepaireview::addRepairStage() {
    repairLayer = engine::Layer::create();
    repairLayer->setPosition(0, 0);
    addChild(repairLayer);
    repairBackground = addSprite(repairLayer, kRepairBackground, kScreenCentre);
    toolPanel = addSprite(repairLayer, kToolPanel, kToolPanelPlace);
    slidePicture = addSprite(repairLayer, kSlide, kSlidePlace);
    slideColour = addSprite(repairLayer, kSlideColour, kSlidePlace);
    // The colour picture shares the slide's place and starts fully transparent, so the slide looks
    // unpainted.
    slideColour->setOpacity(0);
    slideDust = addSprite(repairLayer, kSlideDust, kSlidePlace);
    for (int n = 1; n <= kBoltCount; ++n) {
        fittedBolts[n] = addSprite(repairLayer, kFittedBolt, kBolts[n].fitted);
        // The bolt's own size is combined with the screen scale: bolt 3 gets 0.8 * sx by 0.8 * sy.
        fittedBolts[n]->setScale(kBolts[n].scale * sx, kBolts[n].scale * sy);
        fittedBolts[n]->setVisible(false);
    }
    for (int n = 1; n <= kBoltCount; ++n) {
        looseBolts[n] = addSprite(repairLayer, kLooseBolt, kBolts[n].loose);
        looseBolts[n]->setScale(kBolts[n].scale * sx, kBolts[n].scale * sy);
        // Loose bolts stay hidden until showLooseBolt brings them out one at a time.
        looseBolts[n]->setVisible(false);
    }
}

// Each call builds a new action, because the caller hands ownership over to the node that runs it.
std::unique_ptr<engine::RepeatForever> Sliderepaireview::takeMePulse() {
    return kit::forever(kit::pulse(timing::kPulseHalf, timing::kPulseScale));
}

void Sliderepaireview::addTools() {
    // Each tool has two sprites, one in the panel and one for the hand, so taking it is a matter
    // of swapping visibility. The bolt tool comes first and pulses at once.
    panelBoltTool = addSprite(repairLayer, kBoltTool, kBoltToolHome);
    panelBoltTool->runAction(takeMePulse());
    panelSpray = addSprite(repairLayer, kPanelSpray, kSprayHome);
    // The tag stays at not ready until markReadyAfter changes it, once the step before is
    // finished.
    panelSpray->setTag(kToolNotReady);
    panelColourTool = addSprite(repairLayer, kPanelColourTool, kColourToolHome);
    panelColourTool->setTag(kToolNotReady);
    boltToolInHand = addSprite(repairLayer, kBoltTool, kBoltToolHome);
    boltToolInHand->setVisible(false);
    sprayInHand = addSprite(repairLayer, kSprayInHand, kSprayHome);
    sprayInHand->setVisible(false);
    // The colour tool in hand alone lives on the screen layer.
    colourToolInHand = addSprite(this, kColourToolInHand, kColourToolHome);
    colourToolInHand->setVisible(false);
    progressBack = addSprite(repairLayer, kProgressBack, kProgressBackParked);
}

// The bar fills from the bottom up and is not scaled; the marker draws above it.
void Sliderepaireview::addProgressBar() {
    progressBar = engine::ProgressTimer::create(engine::Sprite::create(kProgressFront));
    progressBar->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint's y of 0 pins the fill to the bottom edge, and the change rate of {0, 1} lets
    // only the height vary, so the bar keeps its full width at every percentage.
    progressBar->setMidpoint({1, 0});
    progressBar->setBarChangeRate({0, 1});
    progressBar->setAnchorPoint(kProgressBarAnchor);
    progressBar->setPosition(scaled(kProgressBarPlace));
    progressBar->setPercentage(0);
    addChild(progressBar);
    progressMarker = addSprite(repairLayer, kProgressMarker, {kMarkerX, kMarkerStartY});
    progressMarker->setVisible(false);
    // Bar and marker have different parents, so local order cannot rank them. With the bar at
    // local order 0 the marker gets global order 1.
    progressMarker->setGlobalZOrder(static_cast<float>(progressBar->getLocalZOrder() + 1));
}

void Sliderepaireview::addPlayStage() {
    playLayer = engine::Layer::create();
    // The layer starts at y -384 and its background sits at -384 inside it, so at -768 on screen.
    // Moved to 768, the layer brings the background to 768 - 384 = 384, the screen centre.
    playLayer->setPosition(scaled(kPlayLayerStart));
    addChild(playLayer);
    playBackground = addSprite(playLayer, kPlayBackground, kPlayBackgroundPlace);
    // The seesaw and the girls are children of the screen, which lets changeToPlayStage bring them
    // in with delays of their own.
    seesawBack = addSprite(this, kSeesawBack, kSeesawWaiting);
    seesawPlank = addSprite(this, kSeesawPlank, kSeesawWaiting);
    standingGirl1 = addSprite(this, kStandingGirl1, kStandingGirl1Waiting);
    standingGirl2 = addSprite(this, kStandingGirl2, kStandingGirl2Waiting);
    seatedGirl1 = addSprite(this, kSeatedGirl1, kSeatedGirl1Place);
    seatedGirl1->setVisible(false);
    seatedGirl2 = addSprite(this, kSeatedGirl2, kSeatedGirl2Place);
    seatedGirl2->setVisible(false);
}

// The hands point down and bob in place from the start, whenever they show.
void Sliderepaireview::addHintHands() {
    for (int n = 1; n <= kHintHandCount; ++n) {
        // Actions need the place already scaled, while addSprite takes design points.
        const engine::Vec2 at = scaled(kHintHandPlaces[n]);
        engine::Sprite* hand = addSprite(this, kHintHand, kHintHandPlaces[n], kHintHandZ);
        hand->setFlippedY(true);
        hand->setVisible(false);
        // The jump's target is the hand's own place, so it makes two hops of height 20 in 0.45 s
        // without drifting.
        hand->runAction(kit::forever(engine::JumpTo::create(timing::kHintJump, at, kHintJumpHeight, kHintJumps)));
        hintHands[n] = hand;
    }
}
