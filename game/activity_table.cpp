/*
 * Ties each activity's number to its scene factory, layer tag and names, so that the kit can run
 * activities without knowing their classes. A row holds the address of the panel global, not its
 * value, because the activity prologue stores the newly created panel through it. The unlock key
 * is a function, null for activities without video locks.
 */
#include "game/activity_table.h"

#include <array>

#include "activities/card/card.h"
#include "activities/dots/dots.h"
#include "activities/dressup/dressup.h"
#include "activities/pool/pool.h"
#include "activities/sandcastle/sandcastle.h"
#include "activities/slide/slide.h"
#include "activities/tent/tent.h"
#include "app/globals.h"
#include "app/saved_keys.h"

namespace game {
namespace {

// Adding an activity: its folder under activities/ and its row here.
const std::array<kit::ActivityRow, 7> kRows = {{
    {1, "Connectdotsview", "connect the dots", &Connectdotsview::createScene, 150, &coinpanel_connectdotsview, nullptr,
     "Connect the dots"},
    {2, "Swimingpool", "swimming pool cleaning", &Swimingpool::createScene, 400, &coinpanel_swimingpool, nullptr,
     "Pool cleaning"},
    {3, "Cardmakingview", "card making", &Cardmakingview::createScene, 100, &coinpanel_cardmakingview,
     &app::invitationKey, "Card making"},
    {4, "Tent_Making_View", "tent making", &Tent_Making_View::createScene, 500, &coinpanel_tentmakingview, nullptr,
     "Tent making"},
    {5, "SandCastleView", "sand castle", &SandCastleView::createScene, 300, &coinpanel_sandCastleview, nullptr,
     "Sand castle"},
    {6, "Sliderepaireview", "slide repair", &Sliderepaireview::createScene, 350, &coinpanel_sliderepaireview, nullptr,
     "Slide repair and seesaw"},
    {7, "Dressup", "dress-up", &Dressup::createScene, 200, &coinpanel_dressup, &app::dressupKey, "Dress-up"},
}};

}  // namespace

// The span views the constant array without copying it; the array has static storage, so callers
// may keep the span.
std::span<const kit::ActivityRow> activityRows() { return kRows; }

}  // namespace game
