// The splash's plain data: its pictures, design places, z-orders and
// timings. Places are design points that the screen multiplies by its
// scale factors.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"

namespace loading_screen_tovani_layout {

using engine::Vec2;

inline constexpr Vec2 kCentre{512, 384};

// ---- z-orders
inline constexpr int kDarkScreenZ = 12;
inline constexpr int kEyesZ = 15;
inline constexpr int kStarBurstZ = 10;

// ---- the bedroom (drawn in this order)
inline constexpr std::string_view kBackground = "bg.png";
inline constexpr std::string_view kDarkScreen = "black_screen.png";
inline constexpr float kDarkScreenGoes = 1.7f;
inline constexpr std::string_view kSparkles = "motin.plist";
inline constexpr Vec2 kSparklesAt{519.99f, 547.73f};
inline constexpr float kSparklesShow = 1.8f;
inline constexpr std::string_view kBlanketBack = "kambal_back_path.png";
inline constexpr std::string_view kBody = "character_body.png";
inline constexpr std::string_view kClouds = "clouds.png";
inline constexpr Vec2 kCloudsAt{462.08f, 267.19f};
inline constexpr float kCloudsBob = 4;  // seconds for two bobs
inline constexpr float kCloudsBobHeight = 15;
inline constexpr int kCloudsBobs = 2;
inline constexpr std::string_view kRocket = "rocket.png";
inline constexpr Vec2 kRocketStart{680.72f, -30};
inline constexpr Vec2 kRocketGone{271.40f, 431.92f};
inline constexpr float kRocketWait = 1.9f;
inline constexpr float kRocketFlight = 2;
inline constexpr std::string_view kBook = "book.png";
inline constexpr std::string_view kFallingStar = "star_down_ani_02.png";
inline constexpr Vec2 kFallingStarAt{506.01f, 314.12f};

// ---- the dream: twinkling lights, planets, the small dragon
inline constexpr std::string_view kLight = "light_ani.png";
// The first five and the last five take turns every kLightTurn seconds.
inline constexpr std::array<Vec2, 10> kLights{{{380.22f, 329.09f},
                                               {368.24f, 311.12f},
                                               {399.19f, 338.08f},
                                               {424.15f, 326.10f},
                                               {368.24f, 284.16f},
                                               {337.29f, 275.18f},
                                               {378.22f, 182.33f},
                                               {401.18f, 303.13f},
                                               {450.10f, 298.14f},
                                               {414.16f, 262.20f}}};
inline constexpr float kLightTurn = 2.5f;

// A planet rocking between two angles, a second each way.
struct RockingPlanet {
    std::string_view picture;
    Vec2 at;
    float from;  // degrees
    float to;
};
inline constexpr float kPlanetRock = 1;
inline constexpr RockingPlanet kPlanet1{"planet_01.png", {571.90f, 331.09f}, -10, 10};
inline constexpr RockingPlanet kPlanet3{"planet_03.png", {560.92f, 209.29f}, 10, -10};
inline constexpr std::string_view kPlanet2 = "planet_02.png";  // turns round
inline constexpr Vec2 kPlanet2At{339.29f, 221.27f};
inline constexpr float kPlanet2Turn = 3;
inline constexpr std::string_view kPlanet4 = "planet_04.png";  // hops twice, then rests
inline constexpr Vec2 kPlanet4At{593.87f, 176.34f};
inline constexpr float kPlanet4Hops = 0.5f;
inline constexpr float kPlanet4HopHeight = 10;
inline constexpr int kPlanet4HopCount = 2;
inline constexpr float kPlanet4Rest = 0.5f;
inline constexpr std::string_view kPlanet5 = "planet_05.png";
inline constexpr Vec2 kPlanet5At{449.10f, 317.11f};

inline constexpr std::string_view kSmallDragon = "011_dragon_ani_01.png";
inline constexpr Vec2 kSmallDragonAt{425.14f, 151.38f};
inline constexpr std::array<std::string_view, 4> kSmallDragonFrames{"011_dragon_ani_04.png", "011_dragon_ani_01.png",
                                                                    "011_dragon_ani_02.png", "011_dragon_ani_01.png"};
inline constexpr float kSmallDragonFrame = 0.15f;

// ---- the sleeper: blanket, face, eyes, lamp
inline constexpr std::string_view kBlanketTop = "kambal_top_path.png";
inline constexpr std::string_view kFace = "character_face.png";
inline constexpr std::string_view kDarkEyes = "black_screen_character_eye.png";
inline constexpr std::string_view kDarkBlink = "black_screen_character_eye_close.png";
// In the dark: shown after kDarkBlinkStart, then hidden, shown and hidden
// again kBlinkStep apart.
inline constexpr float kDarkBlinkStart = 0.2f;
inline constexpr float kBlinkStep = 0.4f;
inline constexpr std::string_view kClosedEyes = "eyeclose.png";
// Once the first star burst came: after kEyesBlinkStart a blink like the
// dark one, kEyesBlinkRest before the next, for ever.
inline constexpr float kEyesBlinkStart = 0.5f;
inline constexpr float kEyesBlinkRest = 0.5f;
// The closed eyes' opacity once their blinking runs.
inline constexpr int kBlinkingOpacity = 254;
inline constexpr std::string_view kLamp = "light.png";
inline constexpr Vec2 kLampAt{335.29f, 362.04f};
inline constexpr std::string_view kLampLight = "light_on.png";
inline constexpr Vec2 kLampLightAt{461.08f, 175.34f};
inline constexpr std::string_view kHand = "light_hand.png";

// ---- titles, stars and the big dragon
struct Title {
    std::string_view picture;
    Vec2 at;
};
inline constexpr std::array<Title, 2> kTitles{
    {{"Loding_screen_Title_01.png", {473.07f, 259.21f}}, {"Loding_screen_Title_02.png", {462.08f, 213.28f}}}};
inline constexpr float kTitleSway = 0.5f;  // seconds each way
inline constexpr float kTitleSwayAngle = 2;
// After kTitleFlipDelay: squashed to kTitleFlip, flipped flat and back, a step each.
inline constexpr float kTitleFlipDelay = 4;
inline constexpr float kTitleFlipStep = 0.5f;
inline constexpr float kTitleFlip = 0.9f;
inline constexpr std::array<Title, 4> kStars{{{"star_01.png", {363.25f, 193.31f}},
                                              {"star_02.png", {535.96f, 297.14f}},
                                              {"star_03.png", {440.12f, 300.14f}},
                                              {"star_down_ani_01.png", {604.85f, 299.14f}}}};
inline constexpr std::string_view kBigDragon = "02_dragon_ani_01.png";
inline constexpr Vec2 kBigDragonAt{623.82f, 131.42f};
inline constexpr std::string_view kBigDragonFramePattern = "02_dragon_ani_0%d.png";
inline constexpr std::array<int, 9> kBigDragonFrames{1, 2, 3, 4, 5, 4, 3, 2, 1};
inline constexpr float kBigDragonFrame = 0.1f;

// ---- the progress bar and its count
inline constexpr std::string_view kBarBack = "Load_progressBar_back.png";
inline constexpr Vec2 kBarStart{-512, 246};  // unscaled picture
inline constexpr Vec2 kBarAt{542, 96};
inline constexpr float kBarSlide = 0.5f;
inline constexpr std::string_view kBarFill = "Load_progress_bar.png";
inline constexpr Vec2 kFillMidpoint{0, 0.5f};
inline constexpr Vec2 kFillChangeRate{1, 0};
inline constexpr std::string_view kCountFont = "arial.ttf";
inline constexpr float kCountSize = 40;
inline constexpr Vec2 kCountAt{525.39f, 45};
inline constexpr engine::Color4B kCountColour{255, 0, 0, 255};
inline constexpr engine::Color4B kCountShadow{0, 0, 0, 255};
inline constexpr engine::Size kCountShadowOffset{2, -2};
inline constexpr engine::Color4B kCountOutline{255, 255, 0, 255};
inline constexpr int kCountOutlineWidth = 5;
inline constexpr float kCountShrink = 0.5f;

// ---- the star bursts and the count's pace (seconds)
inline constexpr std::string_view kStarBurst = "motin2.plist";
inline constexpr Vec2 kStarBurstAt{397.19f, 309.12f};
inline constexpr float kStarInterval = 1.7f;
inline constexpr float kSlowTick = 0.6f;
inline constexpr float kFastTick = 0.05f;
inline constexpr float kAdCheck = 1.0f;
inline constexpr int kFullCount = 100;

}  // namespace loading_screen_tovani_layout
