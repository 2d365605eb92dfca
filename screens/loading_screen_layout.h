// The loader's plain data: pictures, design places (through the orientation
// factors), the filling bar's timings, and the percent label.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"

namespace loading_screen_layout {

using engine::Vec2;

inline constexpr std::string_view kBackground = "lodloading_bg.png";
inline constexpr Vec2 kBackgroundAt{512, 384};

// The frame springs up from below the screen; the fill sits in its middle.
inline constexpr std::string_view kFrame = "SV_progress_bar_01.png";
inline constexpr Vec2 kFrameStart{542, -139};
inline constexpr Vec2 kFrameAt{592, 227};
inline constexpr Vec2 kFrameScale{0.6f, 0.9f};
inline constexpr float kFrameDelay = 0.5f;
inline constexpr float kFrameSpring = 0.2f;
inline constexpr float kFrameSpringPeriod = 0.3f;
inline constexpr std::string_view kFill = "SV_progress_bar_02.png";
inline constexpr Vec2 kFillMidpoint{0, 1};
inline constexpr Vec2 kFillChangeRate{1, 0};

inline constexpr std::string_view kLoadingText = "SV_loading_01.png";
inline constexpr Vec2 kLoadingTextAt{594, 274};
inline constexpr float kLoadingTextScale = 0.8f;
inline constexpr float kLoadingTextShows = 0.5f;
inline constexpr std::array<std::string_view, 4> kLoadingTextFrames{"SV_loading_01.png", "SV_loading_02.png",
                                                                    "SV_loading_03.png", "SV_loading_04.png"};
inline constexpr float kLoadingTextFrame = 0.3f;

inline constexpr std::string_view kMoreGames = "more_games_sweety.png";
inline constexpr Vec2 kMoreGamesAt{570, 70};
inline constexpr float kMoreGamesScale = 1.5f;

inline constexpr std::string_view kPercentFont = "arial.ttf";
inline constexpr float kPercentSize = 50;
inline constexpr engine::Color4B kPercentColour{255, 255, 255, 255};
inline constexpr Vec2 kPercentAt{585, 176};

// The fill: a point every kFillTick seconds from kFillStartDelay on; the
// rating is asked for once past kRateAfterPercent.
inline constexpr float kFillStartDelay = 1.0f;
inline constexpr float kFillTick = 0.08f;
inline constexpr float kRateAfterPercent = 50;
inline constexpr float kFullPercent = 100;

}  // namespace loading_screen_layout
