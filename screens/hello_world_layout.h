// The main menu's plain data: pictures, design places and timings. Places
// are design points that the screen multiplies by its scale factors.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"

namespace hello_world_layout {

using engine::Vec2;

inline constexpr std::string_view kBackground = "main_screen_bg.png";
inline constexpr Vec2 kBackgroundAt{512, 384};
inline constexpr std::string_view kGirl = "main_screen_girl.png";
inline constexpr Vec2 kGirlAt{164.57f, 292.15f};

// The play button slides in from the right and sways for ever.
inline constexpr std::string_view kPlayButton = "main_screen_play_button.png";
inline constexpr Vec2 kPlayButtonStart{1200, 233};
inline constexpr Vec2 kPlayButtonAt{403, 233};
inline constexpr float kPlayButtonSlide = 1.0f;
inline constexpr float kPlayButtonSway = 0.5f;  // seconds each way
inline constexpr float kPlayButtonSkew = 3;

// The bird flaps across, then jumps back out of sight.
inline constexpr std::string_view kBirdFrame1 = "main_screen_bird_1.png";
inline constexpr std::string_view kBirdFrame2 = "main_screen_bird_2.png";
inline constexpr float kBirdFrame = 0.2f;
inline constexpr Vec2 kBirdStart{1024, 640};
inline constexpr Vec2 kBirdGone{-300, 640};
inline constexpr float kBirdFlight = 7;
inline constexpr float kBirdReturn = 1;

// The title jumps twice, bounces into place, squashes and rests.
inline constexpr std::string_view kTitle = "main_screen_tittle.png";
inline constexpr Vec2 kTitleAt{547, 522};
inline constexpr float kTitleJumps = 2;  // seconds for both jumps
inline constexpr float kTitleJumpHeight = 30;
inline constexpr int kTitleJumpCount = 2;
inline constexpr float kTitleBounce = 1.5f;
inline constexpr float kTitleSquashStep = 0.3f;
inline constexpr float kTitleSquash = 0.9f;
inline constexpr float kTitleStretch = 1.1f;
inline constexpr float kTitleRest = 0.5f;

// The toys, each waving in a grid of its own.
inline constexpr std::string_view kToyPattern = "main_screen_toyes_%d.png";
inline constexpr std::array<Vec2, 4> kToys{{{656, 266}, {865, 231}, {949, 325}, {772, 380}}};
struct Waves {
    float seconds;
    engine::Size grid;
    unsigned waves;
    float amplitude;
};
inline constexpr Waves kToyWaves{50, {15, 10}, 10, 20};

// The more-games badge pulses between two sizes.
inline constexpr std::string_view kMoreGames = "more_games_sweety.png";
inline constexpr Vec2 kMoreGamesAt{516, 79};
inline constexpr float kMoreGamesScale = 1.5f;
inline constexpr float kMoreGamesPulse = 0.5f;
inline constexpr float kMoreGamesSmall = 1.4f;

// The icon ad: its frame on this screen, and the ad's place and size
// (window points, through the orientation factors).
inline constexpr std::string_view kIconAdFramePicture = "ad_framenew.png";
inline constexpr Vec2 kIconAdFrame{814, 86};
inline constexpr Vec2 kIconAd{814, 96};
inline constexpr float kIconAdSize = 95;

}  // namespace hello_world_layout
