// The arrival wait's plain data: the dimmed screen and the splash's loading
// bar over it, in design points that the wait multiplies by its factors.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/geometry.h"

namespace arrival_wait_layout {

// Above everything a screen or its popups put on the scene.
inline constexpr int kWaitZ = 100000;
inline constexpr std::string_view kDim = "black_screen.png";
inline constexpr engine::Vec2 kDimAt{512, 384};
inline constexpr std::uint8_t kDimOpacity = 150;
inline constexpr std::string_view kBarBack = "Load_progressBar_back.png";
inline constexpr std::string_view kBarFill = "Load_progress_bar.png";
inline constexpr engine::Vec2 kBarAt{512, 384};
inline constexpr engine::Vec2 kFillMidpoint{0, 0.5f};
inline constexpr engine::Vec2 kFillChangeRate{1, 0};

}  // namespace arrival_wait_layout
