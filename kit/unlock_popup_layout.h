// The unlock popup's plain data: its pictures, their design places (through
// the orientation factors, then kShiftX window points to the left, as the
// popup art was laid out) and its timings.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace unlock_popup_layout {

inline constexpr std::string_view kBackdrop = "BA_BG_BlackLock.png";
inline constexpr engine::Vec2 kBackdropAt{512, 384};  // not shifted
inline constexpr std::string_view kPicture = "BA_unlock_popup.png";
inline constexpr engine::Vec2 kPictureAt{512, 384};
inline constexpr std::string_view kWatch = "BA_watch_btn.png";
inline constexpr engine::Vec2 kWatchAt{514, 210};
inline constexpr std::string_view kClose = "BA_close_button.png";
inline constexpr engine::Vec2 kCloseAt{760, 560};
inline constexpr float kShiftX = 100;

// The watch button's pulse, the hop open (after a short wait) and shut,
// and how long a pressed button keeps the others from acting (seconds).
inline constexpr float kPulseTime = 0.5f;
inline constexpr float kPulseLow = 0.9f;
inline constexpr float kOpenDelay = 0.2f;
inline constexpr float kOpenTime = 0.3f;
inline constexpr float kCloseTime = 0.2f;
inline constexpr float kHopHeight = 100;
inline constexpr float kPressGuard = 1.0f;

}  // namespace unlock_popup_layout
