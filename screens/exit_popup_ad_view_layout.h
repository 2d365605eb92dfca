// The exit popup's plain data: pictures and design places (through the
// orientation factors) of the question and its three buttons.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace exit_popup_ad_view_layout {

using engine::Vec2;

inline constexpr std::string_view kBackground = "level_screen_bg_new.png";
inline constexpr Vec2 kBackgroundAt{512, 384};
// A full-screen button without a callback, over the whole window.
inline constexpr std::string_view kTouchBlocker = "Zeb_p_BA_trancepirit_bg.png";
inline constexpr std::string_view kQuestion = "holiday_exit_popup.png";
inline constexpr Vec2 kQuestionAt{533, 110.80f};
inline constexpr float kQuestionWidth = 0.9f;  // times fx
inline constexpr std::string_view kYes = "holiday_yes.png";
inline constexpr Vec2 kYesAt{496.03f, 238};
inline constexpr std::string_view kNo = "holiday_no.png";
inline constexpr Vec2 kNoAt{600.59f, 238};
inline constexpr std::string_view kMore = "holiday_more-game.png";
inline constexpr Vec2 kMoreAt{706.06f, 238};

// The host's rectangle banner slot that the popup shows.
inline constexpr int kBannerSlot = 4;

}  // namespace exit_popup_ad_view_layout
