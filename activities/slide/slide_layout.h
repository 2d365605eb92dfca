// The slide repair activity's plain data: pictures, places, the three bolts,
// the progress counters and timings. Places are design points; the screen
// multiplies them by its scale factors.
//
// The bolts are numbered 1 to 3 (the order they are fitted in), the hint
// hands 1 to 3; their tables are kit::ByNumber, addressed by those numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/geometry.h"
#include "kit/numbered.h"

namespace slide {

// ---- state values (the numbers are the game's own)
// toolStage: how far the repair has come, and which tool is in hand
enum class ToolStage {
    BoltToolFree = 0,    // the bolt tool may be taken
    BoltToolInHand = 1,  // it follows the finger
    BoltFitted = 2,      // waiting for tooman, or the spray may be taken
    SprayInHand = 3,
    ColourToolFree = 4,  // the colour tool may be taken (once its tag is set)
    ColourToolInHand = 5,
    PaintDone = 6,  // waiting for the stage change
    PlayStage = 7,  // the seesaw
};
static_assert(static_cast<int>(ToolStage::BoltToolFree) == 0);
static_assert(static_cast<int>(ToolStage::BoltToolInHand) == 1);
static_assert(static_cast<int>(ToolStage::BoltFitted) == 2);
static_assert(static_cast<int>(ToolStage::SprayInHand) == 3);
static_assert(static_cast<int>(ToolStage::ColourToolFree) == 4);
static_assert(static_cast<int>(ToolStage::ColourToolInHand) == 5);
static_assert(static_cast<int>(ToolStage::PaintDone) == 6);
static_assert(static_cast<int>(ToolStage::PlayStage) == 7);

// seatReady1 / seatReady2
enum class Seat {
    Waiting = 0,  // not both girls seated yet
    Ready = 1,    // a tap rocks the seesaw
    Rocking = 2,  // until charmange re-arms it
};
static_assert(static_cast<int>(Seat::Waiting) == 0);
static_assert(static_cast<int>(Seat::Ready) == 1);
static_assert(static_cast<int>(Seat::Rocking) == 2);

// A panel tool can be taken only once its tag says so.
inline constexpr int kToolNotReady = 0;
inline constexpr int kToolReady = 1;

inline constexpr int kActivityNumber = 6;
inline constexpr int kHintHandZ = 1;

// ---- pictures
inline constexpr std::string_view kRepairBackground = "slider_repair_view_bg_1.png";
inline constexpr std::string_view kToolPanel = "slider_repair_view_slide_panel.png";
inline constexpr std::string_view kSlide = "slider_repair_view_slide.png";
inline constexpr std::string_view kSlideColour = "slider_repair_view_slide_color.png";
inline constexpr std::string_view kSlideDust = "slider_repair_view_slide_dust.png";
inline constexpr std::string_view kFittedBolt = "slider_repair_view_slide_bolt.png";
inline constexpr std::string_view kLooseBolt = "slider_repair_view_slide_bolt_2.png";
inline constexpr std::string_view kBoltTool = "slider_repair_view_slide_panel_tool_2.png";
inline constexpr std::string_view kPanelSpray = "slider_repair_view_slide_panel_tool_3.png";
inline constexpr std::string_view kPanelColourTool = "slider_repair_view_slide_panel_tool_1.png";
inline constexpr std::string_view kSprayInHand = "slider_repair_view_slide_use_tool_3.png";
inline constexpr std::string_view kColourToolInHand = "slider_repair_view_slide_use_tool_1.png";
inline constexpr std::string_view kProgressBack = "progress_bar_back (1).png";
inline constexpr std::string_view kProgressFront = "progress_bar_front (1).png";
inline constexpr std::string_view kProgressMarker = "progress_bar_point.png";
inline constexpr std::string_view kPlayBackground = "slider_repair_view_bg_2.png";
inline constexpr std::string_view kSeesawBack = "seesaw_back.png";
inline constexpr std::string_view kSeesawPlank = "seesaw_front.png";
inline constexpr std::string_view kStandingGirl1 = "slider_repair_view_bg_2_girl_1.png";
inline constexpr std::string_view kStandingGirl2 = "slider_repair_view_bg_2_girl_2.png";
inline constexpr std::string_view kSeatedGirl1 = "seesaw_girl_1.png";
inline constexpr std::string_view kSeatedGirl2 = "seesaw_girl_2.png";
inline constexpr std::string_view kHintHand = "build_sand_castle_baground_hand.png";
inline constexpr std::string_view kSparkle = "bg_star 2.plist";

// ---- sounds
namespace sounds {
inline constexpr std::string_view kToolsPicked = "tools_picked.mp3";
inline constexpr std::string_view kSpray = "cleaningSpray.mp3";  // looped while the spray is in hand
inline constexpr std::string_view kBoltsFit = "bolts_fit.mp3";
inline constexpr std::string_view kClapping = "Claping.mp3";
}  // namespace sounds

// ---- the repair stage
inline constexpr engine::Vec2 kScreenCentre{512, 384};
inline constexpr engine::Vec2 kToolPanelPlace{68, 327};
inline constexpr engine::Vec2 kSlidePlace{492, 356};
inline constexpr engine::Vec2 kBoltToolHome{69, 504};
inline constexpr engine::Vec2 kSprayHome{75, 359};
inline constexpr engine::Vec2 kColourToolHome{63, 192};
// Where the colour tool in hand is put back (below its panel picture).
inline constexpr engine::Vec2 kColourToolPutBack{63, 105};

inline constexpr int kBoltCount = 3;
template <typename T>
using PerBolt = kit::ByNumber<T, kBoltCount>;

// One bolt: where it sits, how the bolt tool turns it in, and the counters
// that allow it and that it leaves.
struct Bolt {
    engine::Vec2 fitted;
    engine::Vec2 loose;
    float scale;
    int fittedBefore;  // boltsFitted and boltStep must both be this (bolt number - 1)
    int boltStepAfter;
    engine::Vec2 toolAt;  // the tool jumps here when the bolt fits
    engine::Vec2 firstWobble;
    engine::Vec2 secondWobble;
    bool armsSpray;  // the last bolt makes the spray ready
};

// clang-format off
inline constexpr PerBolt<Bolt> kBolts{{
    {{420, 493}, {420, 478}, 1.0f, 0, 0, {461, 446}, {461, 450}, {461, 452}, false},
    {{419, 392}, {420, 378}, 1.0f, 1, 2, {461, 346}, {461, 350}, {461, 352}, false},
    {{660, 499}, {659, 484}, 0.8f, 2, 3, {700, 454}, {700, 460}, {700, 462}, true},
}};
// clang-format on
// boltsFitted once the bolt step is closed, boltStep once all three are in.
inline constexpr int kBoltStepClosed = 4;
inline constexpr int kAllBoltsIn = 10;

// ---- the progress bar and its marker
inline constexpr engine::Vec2 kProgressBackParked{1200, 406};
inline constexpr engine::Vec2 kProgressBackShown{966, 406};
inline constexpr engine::Vec2 kProgressBarPlace{941, 220};
inline constexpr engine::Vec2 kProgressBarAnchor{0.1f, 0};
inline constexpr float kMarkerX = 967;
inline constexpr float kMarkerStartY = 281;
inline constexpr float kMarkerStep = 1.6f;

// Spraying and painting: one step per move that touches the slide.
inline constexpr int kCountStart = 1;
inline constexpr int kCountDone = 200;  // the 199th step ends the work
inline constexpr float kLevelStep = 2.55f;
inline constexpr float kDustStart = 255;
inline constexpr float kColourStart = 0;
inline constexpr float kOpacityPerLevel = 0.5f;

// The play state (the game's names).
struct PlayState {
    ToolStage toolStage = ToolStage::BoltToolFree;
    int boltsFitted = 0;
    int boltStep = 0;
    int dustCount = kCountStart;
    float dustLevel = kDustStart;
    int colorCount = kCountStart;
    float colorLevel = kColourStart;
    float pointY = kMarkerStartY;
    Seat seatReady1 = Seat::Waiting;
    Seat seatReady2 = Seat::Waiting;
};

// ---- the play stage
inline constexpr engine::Vec2 kRepairLayerLeft{0, 768};
inline constexpr engine::Vec2 kPlayLayerStart{0, -384};
inline constexpr engine::Vec2 kPlayLayerShown{0, 768};
inline constexpr engine::Vec2 kPlayBackgroundPlace{512, -384};  // in the play layer
inline constexpr engine::Vec2 kSeesawWaiting{510, -384};
inline constexpr engine::Vec2 kSeesawShown{510, 239};
inline constexpr engine::Vec2 kStandingGirl1Waiting{224, -384};
inline constexpr engine::Vec2 kStandingGirl2Waiting{773, -384};
inline constexpr engine::Vec2 kStandingGirl1Shown{224, 260};
inline constexpr engine::Vec2 kStandingGirl2Shown{773, 260};
inline constexpr engine::Vec2 kSeatedGirl1Place{153, 366};
inline constexpr engine::Vec2 kSeatedGirl2Place{868, 351};
// Hands 1 and 2 point at the standing girls, hand 3 at seated girl 1.
inline constexpr int kHintHandCount = 3;
template <typename T>
using PerHand = kit::ByNumber<T, kHintHandCount>;
inline constexpr PerHand<engine::Vec2> kHintHandPlaces{{{225, 569}, {778, 566}, {158, 586}}};
inline constexpr float kHintJumpHeight = 20;
inline constexpr int kHintJumps = 2;

// A standing girl is marked seated by this opacity.
inline constexpr std::uint8_t kStandingOpacity = 255;
inline constexpr std::uint8_t kSeatedMark = 253;

// One rock of the seesaw: the plank's rotation skew and where the girls go.
struct Rock {
    float plankSkewY;
    engine::Vec2 seatedGirl1;
    engine::Vec2 seatedGirl2;
};
inline constexpr Rock kRockFromGirl1{-10, {158, 304}, {862, 413}};
inline constexpr Rock kRockFromGirl2{10, {163, 441}, {866, 288}};

// ---- timings, in seconds
namespace timing {
inline constexpr float kPulseHalf = 0.5f;
inline constexpr float kPulseScale = 0.8f;
inline constexpr float kHintJump = 0.45f;
inline constexpr float kSparkle = 1.0f;

inline constexpr float kToolSpin = 2.0f;
inline constexpr float kBoltTurn = 1.0f;  // each half of the tool wobble and the bolt's turn
inline constexpr float kFittedBoltShows = 2.0f;
inline constexpr float kAfterBolt = 3.0f;  // tooman, and the spray's tag after the last bolt
inline constexpr float kAfterDust = 1.0f;  // tooman, and the colour tool's tag
inline constexpr float kAfterPaint = 2.5f;

inline constexpr float kRepairLeaves = 0.5f;
inline constexpr float kPlayArrives = 0.2f;
inline constexpr float kSeesawArrives = 1.5f;
inline constexpr float kGirlsArrive = 2.5f;
inline constexpr float kHintHandsShow = 3.5f;
inline constexpr float kSlide = 1.0f;

inline constexpr float kRock = 1.0f;
inline constexpr float kRearm = 1.5f;
}  // namespace timing

}  // namespace slide
