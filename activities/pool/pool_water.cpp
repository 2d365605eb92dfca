// The two taps: draining the dirty water, then filling clean water while the
// pump sprays, which brings in the toy panel and, 9 s on, the next button.
#include "activities/pool/pool.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/choreography.h"
#include "kit/coin_panal.h"

using namespace pool;

// The activity counts as finished from here on.
void Swimingpool::bringNextButton() {
    if (panel() != nullptr) panel()->Enter_Next_Btn();
}

void Swimingpool::startPouring(std::string_view loop) {
    app::playEffect(app::sounds::kGeneralClick);
    pouringLoop_ = playLoopedEffect(loop);
}

// The pouring loop ends with the first tool going back (every effect stops).
void Swimingpool::drain() {
    hintHand2->setVisible(false);
    hintHand2->stopAllActions();
    startPouring(sounds::kDraining);
    dirtyWater->runAction(engine::ScaleTo::create(timing::kWaterChange, 0));
    flyAfter(drainPipe, timing::kDrainToolsLeave, parked(kDrainPipePlace), Flight::Back);
    flyAfter(drainTap, timing::kDrainToolsLeave, parked(kDrainTapPlace), Flight::Back);
    flyAfter(hose, timing::kFillToolsArrive, kHosePlace, Flight::In, true);
    hintHand3->runAction(kit::showAfter(timing::kHand3Shows));
    flyAfter(fillTap, timing::kFillToolsArrive, kFillTapPlace, Flight::In);
    state.poolStage = PoolStage::Drained;
}

void Swimingpool::fill() {
    hintHand3->setVisible(false);
    hintHand3->stopAllActions();
    startPouring(sounds::kFilling);
    cleanWater->runAction(engine::ScaleTo::create(timing::kWaterChange, 1));
    pumpSpray->runAction(engine::Sequence::create(
        engine::Show::create(), engine::DelayTime::create(timing::kWaterChange), engine::Hide::create()));
    flyAfter(hose, timing::kFillToolsLeave, parked(kHosePlace), Flight::Back, true);
    flyAfter(fillTap, timing::kFillToolsLeave, parked(kFillTapPlace), Flight::Back);
    toyPanel->runAction(kit::moveAfter(timing::kPanelArrives, timing::kPanelSlide, scaled(kPanelPlace)));
    for (int toy = 1; toy <= kToysPerPage; ++toy) {
        panelToys[toy]->runAction(
            kit::moveAfter(timing::kPanelArrives, timing::kPanelSlide, scaled({kPanelToyX, kPanelToyYs[toy]})));
    }
    callAfter<&Swimingpool::bringNextButton>(timing::kNextButtonShows);
    downButton->runAction(kit::moveAfter(timing::kDownButtonArrives, timing::kPanelSlide, scaled(kDownButtonPlace)));
    state.poolStage = PoolStage::Filled;
}
