// The navigation panel's plain data: its pictures and the design places of
// its buttons along the top edge. The panel multiplies the places by the
// window's orientation factors; the activities that move more and next to
// the right of the screen add kShiftRight (window points) to those.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace coin_panal_layout {

inline constexpr std::string_view kLevelPicture = "holiday_level.png";
inline constexpr std::string_view kPlayPicture = "holiday_play.png";
inline constexpr std::string_view kMorePicture = "holiday_more.png";
inline constexpr std::string_view kNextPicture = "holiday_new_next_btn.png";
inline constexpr std::string_view kBusyTimerPicture = "next_button11.png";

inline constexpr float kButtonY = 705;
inline constexpr engine::Vec2 kLevelAt{60, kButtonY};
inline constexpr engine::Vec2 kPlayAt{170, kButtonY};
inline constexpr engine::Vec2 kMoreAt{280, kButtonY};
// Next waits at its set-up place, this far above the screen, until it is
// brought to kNextAt.
inline constexpr engine::Vec2 kNextWaitingAt{370, kButtonY};
inline constexpr float kNextWaitingRaise = 1000;
inline constexpr engine::Vec2 kNextAt{390, kButtonY};
// Never on screen: only the delay it runs matters.
inline constexpr engine::Vec2 kBusyTimerAt{20000, 20000};

// Where tent and connect the dots put more and next: this far right.
inline constexpr float kShiftRight = 520;

// The press bounces and how long a pressed button stays busy (seconds).
inline constexpr float kPressStep = 0.2f;
inline constexpr float kPressScale = 1.1f;
inline constexpr float kNextPressSquash = 0.9f;
inline constexpr float kNextPressSettle = 1.0f;
inline constexpr float kMoreBusy = 1;
inline constexpr float kNextBusy = 2;
// The opacity next takes once pressed.
inline constexpr int kNextPressedOpacity = 254;

}  // namespace coin_panal_layout
