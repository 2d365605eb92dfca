/*
 * Hands the kit the activity rows and four screen factories, so that it can open those screens
 * without including their headers.
 */
#include "game/wiring.h"

#include "game/activity_table.h"
#include "kit/navigation.h"
#include "screens/exit_popup_ad_view.h"
#include "screens/loading_screen.h"
#include "screens/play_area_new_screen.h"

namespace game {
namespace {

// Returns the popup as an engine::Layer pointer, the exact return type the exitPopupLayer entry
// asks for.
engine::Layer* exitPopupLayer() { return Exit_PopUp_Ad_View::create(); }

}  // namespace

void wireUp() {
    kit::setActivityTable(activityRows());
    kit::setNavigation(kit::Navigation{
        .exitPopupScene = &Exit_PopUp_Ad_View::scene,
        .exitPopupLayer = &exitPopupLayer,
        .levelPickerScene = &PlayArea_NewScreen::createScene,
        .loaderScene = &Loading_Screen::scene,
    });
}

}  // namespace game
