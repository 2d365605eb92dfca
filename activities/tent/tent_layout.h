// The tent making activity's plain data: pictures, design places, the pole,
// peg and hammer tables, and timings. Places are design points that the
// screen multiplies by its scale factors, except those marked unscaled.
//
// What the play numbers (poles and pegs 1 to 4 with their hints, bursts and
// strokes, targets A1 to A4, corner bars, tent steps, clouds) is kept in
// kit::ByNumber tables addressed by that number.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"
#include "kit/numbered.h"

namespace tent {

inline constexpr int kPoleCount = 4;  // per side
inline constexpr int kPegCount = 4;
inline constexpr int kTargetCount = 4;
inline constexpr int kCornerBarCount = 4;
inline constexpr int kCloudCount = 2;

template <typename T>
using PerPole = kit::ByNumber<T, kPoleCount>;
template <typename T>
using PerPeg = kit::ByNumber<T, kPegCount>;

// ---- state values (the numbers are the game's own)
enum class ClothState { Folded = 0, Opened = 1 };
static_assert(static_cast<int>(ClothState::Folded) == 0);
static_assert(static_cast<int>(ClothState::Opened) == 1);
// leftPoleState / rightPoleState entries
enum class PoleState { AtHome = 0, Held = 1, PushedIn = 2 };
static_assert(static_cast<int>(PoleState::AtHome) == 0);
static_assert(static_cast<int>(PoleState::Held) == 1);
static_assert(static_cast<int>(PoleState::PushedIn) == 2);
// pegState entries
enum class PegState { AtHome = 0, Held = 1, Placed = 2, AllPlaced = 3 };
static_assert(static_cast<int>(PegState::AtHome) == 0);
static_assert(static_cast<int>(PegState::Held) == 1);
static_assert(static_cast<int>(PegState::Placed) == 2);
static_assert(static_cast<int>(PegState::AllPlaced) == 3);
// hammerStep counts: three steps per peg (waiting, held, stroke running), 0 to 11
inline constexpr int kHammerStepsPerPeg = 3;
inline constexpr int kHammerWaiting = 0;
inline constexpr int kHammerHeld = 1;
inline constexpr int kLastHammerStep = kHammerStepsPerPeg * kPegCount - 1;
// doorState: closed until the swipe is armed, started at the start marker
enum class DoorState { Closed = 0, Armed = 3, SwipeStarted = 4, Open = 5 };
static_assert(static_cast<int>(DoorState::Closed) == 0);
static_assert(static_cast<int>(DoorState::Armed) == 3);
static_assert(static_cast<int>(DoorState::SwipeStarted) == 4);
static_assert(static_cast<int>(DoorState::Open) == 5);
// finaleReady once the last peg was hammered
enum class FinaleState { NotReady = 0, Ready = 4 };
static_assert(static_cast<int>(FinaleState::NotReady) == 0);
static_assert(static_cast<int>(FinaleState::Ready) == 4);
// bagState
enum class BagState { AtHome = 0, Held = 1, Placed = 2 };
static_assert(static_cast<int>(BagState::AtHome) == 0);
static_assert(static_cast<int>(BagState::Held) == 1);
static_assert(static_cast<int>(BagState::Placed) == 2);

// The play state, one member per step of the play (the game's names).
struct PlayState {
    ClothState clothOpened = ClothState::Folded;
    PerPole<PoleState> leftPoleState{};
    PerPole<PoleState> rightPoleState{};
    PerPeg<PegState> pegState{};
    int hammerStep = 0;
    DoorState doorState = DoorState::Closed;
    FinaleState finaleReady = FinaleState::NotReady;
    BagState bagState = BagState::AtHome;
};

// ---- pictures
inline constexpr std::string_view kCampingBackground = "tent_house_view_bg.png";
inline constexpr std::string_view kBirdFrame1 = "tent_house_view_bg_bird_1.png";
inline constexpr std::string_view kBirdFrame2 = "tent_house_view_bg_bird_2.png";
inline constexpr std::string_view kTree = "tent_house_view_bg_tree.png";
inline constexpr std::string_view kSceneTent = "tent_house_view_bg_tent.png";
inline constexpr std::string_view kGirl = "tent_making_view_tent_1_part_3_carecter.png";
inline constexpr std::string_view kCloud = "tent_house_view_bg_could_1.png";
inline constexpr std::string_view kFoldedTentPattern = "tent_making_view_tent_1_part_1_%d.png";
inline constexpr int kFoldedTentFrames = 4;
inline constexpr std::string_view kCloseUpBackground = "tent_making_view_tent_1_part_2_bg.png";
inline constexpr std::string_view kCloth = "tent_making_view_tent_1_part_2_tent.png";
inline constexpr std::string_view kRaisedCloth = "tent_making_view_tent_1_part_2_tent_up.png";
inline constexpr std::string_view kCornerBar = "tent_making_view_tent_1_part_2_baro_1.png";
inline constexpr std::string_view kLeftPole = "tent_making_view_tent_1_part_2_baro_1.png";
inline constexpr std::string_view kRightPolePattern = "tent_making_view_tent_1_part_2_baro_%d.png";
inline constexpr std::string_view kRidgeBar = "tent_making_view_tent_1_part_2_tent_up_bar.png";
inline constexpr std::string_view kPeg = "tent_making_view_tent_1_part_2_spike.png";
inline constexpr std::string_view kStandingPegPattern = "tent_making_view_tent_1_part_2_spike_%d_big.png";
inline constexpr std::string_view kDrivenPegPattern = "tent_making_view_tent_1_part_2_spike_%d_small.png";
inline constexpr std::string_view kHammer = "tent_making_view_tent_1_part_2_hammer.png";
inline constexpr std::string_view kTentStepPattern = "tent_making_view_tent_1_part_3_tent_steep_%d.png";
inline constexpr int kTentSteps = 4;
// Tent steps: the pitched tent, the door half open, the door open, the bag inside.
inline constexpr int kDoorClosedStep = 1;
inline constexpr int kDoorOpeningStep = 2;
inline constexpr int kDoorOpenStep = 3;
inline constexpr int kBagInsideStep = 4;
inline constexpr std::string_view kPart3PegPattern = "tent_making_view_tent_1_part_3_spike_%d.png";
inline constexpr int kPart3Pegs = 2;
inline constexpr std::string_view kSleepingBag = "tent_making_view_tent_1_part_3_sleeping_bag.png";
inline constexpr std::string_view kMarker = "Icon-29.png";
inline constexpr std::string_view kSwipeMarker = "industry-sector-home-slither.png";
inline constexpr std::string_view kHand = "handTap.png";

// ---- particle definitions
inline constexpr std::string_view kUnfoldStars = "SmallColoured_Stars.plist";
inline constexpr std::string_view kTentDoneBurst = "Tent_Done.plist";
inline constexpr std::string_view kPolesDoneBurst = "SmallColoured_Tent.plist";
inline constexpr std::string_view kHammerBurst = "Hammer.plist";
inline constexpr std::string_view kPaperBurst = "paperparticle.plist";

// ---- sounds played at once by the handlers
inline constexpr std::string_view kWelcomeSound = "there_you_go_01.mp3";
inline constexpr std::string_view kTakeSound = "appClicked2.mp3";      // a pole or a peg taken
inline constexpr std::string_view kToolSound = "general_button1.mp3";  // the hammer or the bag taken
inline constexpr std::string_view kThrowSound = "throw.mp3";           // something let go
inline constexpr std::string_view kCheerSound = "cheer_1.mp3";

// ---- z-orders
inline constexpr int kPegZ = 15;
inline constexpr int kBagZ = 25;
inline constexpr int kFinaleGirlZ = 20;
inline constexpr float kHintGlobalZ = 1;

// ---- places
inline constexpr engine::Vec2 kCentre{512, 384};
// Places off screen, unscaled: for what may come back (a tip marker, a hint
// hand), and for what the play leaves behind for good.
inline constexpr engine::Vec2 kOffScreen{2000, 2000};
inline constexpr engine::Vec2 kGoneForGood{20000, 20000};

// Camping scene and part 1
inline constexpr engine::Vec2 kBirdStart{1024, 640};
inline constexpr engine::Vec2 kBirdGone{-300, 640};
inline constexpr engine::Vec2 kGirlAt{225, 450};
inline constexpr float kGirlScale = 0.7f;
inline constexpr engine::Vec2 kGirlJumpTo{239.5f, 449.9f};
inline constexpr float kGirlJumpHeight = 10;
inline constexpr engine::Vec2 kGirlFinaleAt{232.5f, 247.2f};
inline constexpr engine::Vec2 kFoldedTentAt{543.0f, 220.3f};

// A cloud drifts to its far point, then jumps back out of sight to its restart point.
struct CloudDrift {
    engine::Vec2 start;
    engine::Vec2 far;
    engine::Vec2 restart;
    float drift;  // seconds
};
// clang-format off
inline constexpr kit::ByNumber<CloudDrift, kCloudCount> kClouds{{
    {{192, 700}, {1300, 700}, {-50, 700}, 15},
    {{1100, 700}, {-300, 700}, {1100, 700}, 20},
}};
// clang-format on

// Part 2
inline constexpr engine::Vec2 kClothAt{637.8f, 380.0f};
struct CornerBar {
    engine::Vec2 at;
    float rotation;
};
// clang-format off
inline constexpr kit::ByNumber<CornerBar, kCornerBarCount> kCornerBars{{
    {{462.1f, 218.3f}, 45},
    {{806.5f, 553.7f}, -135},
    {{468.1f, 557.7f}, 135},
    {{803.5f, 211.3f}, -45},
}};
inline constexpr engine::Vec2 kPoleParked{-500, 377.0f};
inline constexpr engine::Vec2 kPoleHome{169.6f, 377.0f};
inline constexpr engine::Vec2 kRidgeBarAnchor{0.5f, 0};
inline constexpr engine::Vec2 kHammerParked{-500, 281.2f};
inline constexpr engine::Vec2 kHammerRest{184.6f, 281.2f};
inline constexpr engine::Vec2 kHammerAnchor{0.2f, 0.2f};
// clang-format on

// Part 3
inline constexpr engine::Vec2 kTentStepAt{526.0f, 352.1f};
inline constexpr kit::ByNumber<engine::Vec2, kPart3Pegs> kPart3PegsAt{{{961.3f, 141.4f}, {102.7f, 163.4f}}};
inline constexpr engine::Vec2 kBagParked{-1000, 137.4f};
inline constexpr engine::Vec2 kBagHome{210.5f, 137.4f};
inline constexpr engine::Vec2 kBagGone{2150, 3546};  // unscaled

// Invisible hit markers: targets A1 to A4 (pole tips and peg holes).
// clang-format off
inline constexpr kit::ByNumber<engine::Vec2, kTargetCount> kTargets{{
    {407.2f, 157.4f},
    {865.4f, 158.4f},
    {408.2f, 615.6f},
    {863.4f, 612.6f},
}};
inline constexpr engine::Vec2 kSwipeStartAt{517.0f, 148.4f};
inline constexpr engine::Vec2 kSwipeEndAt{517.0f, 414.0f};
inline constexpr engine::Vec2 kProbeParked{512, -5000};  // unscaled
inline constexpr engine::Vec2 kBagTargetAt{526.0f, 260.2f};
// clang-format on

// Hint hands
inline constexpr engine::Vec2 kTapHintAt{252.4f, 186.3f};
inline constexpr engine::Vec2 kPoleHintHome{172.6f, 267.2f};
inline constexpr float kPegHintScale = 0.5f;
inline constexpr float kPegHintPulseScale = 0.6f;
inline constexpr engine::Vec2 kDoorHintAt{528.0f, 173.3f};
inline constexpr engine::Vec2 kDoorHintTop{528.0f, 414.0f};
inline constexpr int kDoorHintSweeps = 3;
inline constexpr engine::Vec2 kBagHintAt{210.5f, 137.4f};
inline constexpr engine::Vec2 kBagHintTo{524.0f, 291.2f};
inline constexpr int kBagHintSweeps = 3;

// Particle systems
inline constexpr engine::Vec2 kUnfoldStarsAt{549.9f, 175.3f};
inline constexpr engine::Vec2 kTentDoneAt{524.0f, 338.1f};
inline constexpr engine::Vec2 kPolesDoneAt{484.0f, 332.1f};
inline constexpr engine::Vec2 kPolesDoneTo{628.8f, 380.0f};
inline constexpr engine::Vec2 kPaperBurstAt{512, 768};

// ---- poles: one row of four per side
enum class Side { Left, Right };

struct PathStep {
    engine::Vec2 to;
    float seconds;
};

struct PoleSide {
    int target;  // the target its tip must meet: A1 or A2
    float heldRotation;
    int heldZ;
    int releasedZ;
    engine::Vec2 tipOffset;        // from the touch point, unscaled
    std::array<PathStep, 4> path;  // into the cloth after the push in, then hidden
    engine::Vec2 ridgeBarAt;
    float ridgeBarRotation;
    engine::Vec2 hintSweepTo;
    float hintSweep;  // seconds each way
};

// clang-format off
inline constexpr PoleSide kLeftSide{
    1, -135, 10, 0, {80, 75},
    {{{{323.3f, 77.5f}, 1}, {{396.2f, 155.4f}, 0.5f}, {{383.2f, 140.4f}, 0.5f}, {{520.0f, 281.2f}, 1}}},
    {434.1f, 176.3f}, 45, {409.2f, 109.5f}, 1};
inline constexpr PoleSide kRightSide{
    2, 135, 25, 25, {-75, 75},
    {{{{940.3f, 72.5f}, 1}, {{883.4f, 144.4f}, 0.5f}, {{899.4f, 131.4f}, 0.5f}, {{749.6f, 277.2f}, 1}}},
    {853.4f, 183.3f}, -45, {862.4f, 104.5f}, 2};
// clang-format on

constexpr const PoleSide& sideData(Side side) { return side == Side::Left ? kLeftSide : kRightSide; }

// Z-orders while the poles of a side go in: the raised cloth and the ridge bars.
inline constexpr int kRaisedClothPushedZ = 10;
inline constexpr int kLeftRidgeLeftPushedZ = 10;   // a left pole pushed in
inline constexpr int kLeftRidgeRightPushedZ = 15;  // a right pole pushed in
inline constexpr int kRightRidgeZ = 20;            // a right pole taken or pushed in

// ---- pegs
struct PegData {
    engine::Vec2 parked;
    engine::Vec2 home;
    int hole;    // the target it goes into: A1 to A4
    float spin;  // degrees, turned while it settles into the hole
    engine::Vec2 placedAt;
    engine::Vec2 standingAt;
    engine::Vec2 drivenAt;
    engine::Vec2 hintAt;
    float hintRotation;
    engine::Vec2 burstAt;
    float arrivalDelay;
};

// clang-format off
inline constexpr PerPeg<PegData> kPegs{{
    {{-500, 414.9f}, {199.5f, 414.9f}, 3, 315, {377.2f, 651.6f}, {373.2f, 652.6f}, {380.2f, 643.6f},
     {331.4f, 666.6f}, 90, {392.2f, 634.6f}, 0},
    {{-500, 228.3f}, {189.5f, 228.3f}, 4, -270, {901.4f, 645.6f}, {901.4f, 649.6f}, {894.4f, 638.6f},
     {918.2f, 630.6f}, 245, {883.4f, 627.6f}, 0.25f},
    {{-500, 458}, {104.7f, 458.9f}, 2, 225, {893.4f, 117.4f}, {900.4f, 114.4f}, {889.4f, 121.4f},
     {918.3f, 107.5f}, -70, {881.4f, 131.4f}, 0.5f},
    {{-500, 294}, {109.7f, 294.1f}, 1, 135, {367.2f, 127.4f}, {364.2f, 120.4f}, {375.2f, 131.4f},
     {334.4f, 112.5f}, 30, {383.2f, 138.4f}, 0.75f},
}};
inline constexpr float kStandingPegScale = 1.2f;
inline constexpr float kPlacedPegScale = 0.5f;
// clang-format on

// ---- hammer strokes, one per peg
// clang-format off
inline constexpr std::array<float, 6> kStrikeTurnTimes{0.5f, 0.08f, 0.5f, 0.08f, 0.5f, 0.08f};
inline constexpr std::array<float, 6> kStrikeTurnsA{-45, 50, -50, 50, -50, 50};  // adds up to +5
inline constexpr std::array<float, 6> kStrikeTurnsB{20, -65, 65, -65, 65, -65};
// clang-format on

struct Stroke {
    engine::Vec2 strikeAt;
    const std::array<float, 6>* turns;
    bool closesUpright;  // rotate-to 0; otherwise a rotate-by 0 that leaves the turn
    bool leavesAfter;    // the hammer slides off to the left afterwards
};
// clang-format off
inline constexpr PerPeg<Stroke> kStrokes{{
    {{313.3f, 593.7f}, &kStrikeTurnsA, false, false},
    {{957.3f, 592.7f}, &kStrikeTurnsB, true, false},
    {{958.2f, 48.6f}, &kStrikeTurnsB, true, false},
    {{296.4f, 72.5f}, &kStrikeTurnsA, true, true},
}};
// clang-format on

// ---- timings (seconds)
namespace timing {
inline constexpr float kBirdFrame = 0.2f;
inline constexpr float kBirdFlight = 10;
inline constexpr float kBirdReturn = 1;
inline constexpr float kCloudReturn = 0.1f;
inline constexpr float kTapHintBlink = 1;
inline constexpr float kPegHintPulse = 0.4f;
inline constexpr float kPark = 0.1f;

// part 1
inline constexpr float kFoldedTentFrame = 0.1f;
inline constexpr float kCampingFadeDelay = 2;
inline constexpr float kCampingFade = 1;
inline constexpr float kStarsDelay = 0.4f;
inline constexpr float kStarsShown = 0.7f;
inline constexpr float kGirlJumpDelay = 0.2f;
inline constexpr float kGirlJump = 0.5f;
inline constexpr float kGirlFadeDelay = 1.3f;
inline constexpr float kFirstPole = 3;

// poles
inline constexpr float kPoleArrival = 1;
inline constexpr float kPoleTurn = 0.15f;
inline constexpr float kPoleGoHome = 0.5f;
inline constexpr float kPoleHintAgain = 4;
inline constexpr float kNextPole = 3;
inline constexpr float kFirstRightPole = 4;
inline constexpr float kRightHintFirst = 5;
inline constexpr float kCornerBarsShow = 3;
inline constexpr float kRidgeGrowDelay = 2;
inline constexpr float kRidgeGrow = 1;
inline constexpr float kPolesDoneMove = 1;
inline constexpr float kPolesDoneDelay = 2;
inline constexpr float kBurstShown = 1;
inline constexpr float kPegsComeAfterPoles = 4;

// pegs
inline constexpr float kPegArrival = 0.5f;
inline constexpr float kPegSettle = 0.5f;
inline constexpr float kPegGoHome = 1;
inline constexpr float kHammerComesDelay = 1;
inline constexpr float kHammerComes = 1;

// hammer
inline constexpr float kStrikeMove = 0.1f;
inline constexpr float kStrikePause = 0.5f;
inline constexpr float kStrikeClose = 0.5f;
inline constexpr float kHammerGoHome = 1;
inline constexpr float kHammerLeaveDelay = 0.5f;
inline constexpr float kHammerLeave = 1;
inline constexpr float kPegSwap = 0.7f;
inline constexpr float kHammerBurstDelay = 2.3f;
inline constexpr float kNextPegReady = 4.2f;

// finale
inline constexpr float kFinalViewChange = 5.7f;
inline constexpr float kSwipeArmed = 6.8f;
inline constexpr float kFadeAway = 0.5f;
inline constexpr float kFadeInDelay = 0.5f;
inline constexpr float kFadeIn = 0.5f;
inline constexpr float kGirlFinaleMove = 0.1f;
inline constexpr float kGirlFinaleDelay = 0.3f;
inline constexpr float kDoorHintMove = 1;
inline constexpr float kDoorHintLeave = 1;
inline constexpr float kDoorStep1Hide = 0.5f;
inline constexpr float kDoorStep2Shown = 0.2f;
inline constexpr float kDoorStep3Show = 0.7f;
inline constexpr float kBagComesDelay = 0.9f;
inline constexpr float kBagComes = 1;
inline constexpr float kBagHintDelay = 1.9f;
inline constexpr float kBagHintSweep = 1;
inline constexpr float kBagHintBack = 0.5f;
inline constexpr float kBagGoHome = 1;
inline constexpr float kTentDoneDelay = 0.1f;
inline constexpr float kFinishedTentDelay = 0.1f;
}  // namespace timing

// ---- the scheduled sounds: the file each sound member plays and how long
// after the step that arms it (for the two that sound twice, `again` is the
// time from the first to the second)
struct SoundCue {
    std::string_view file;
    float delay;
    float again = 0;
};
namespace cue {
inline constexpr std::string_view kSuccessFile = "success.mp3";
// folded tent
inline constexpr SoundCue kNice{"nice.mp3", 0.8f};
inline constexpr SoundCue kSuccessOnTap{kSuccessFile, 0.4f};
// poles
inline constexpr SoundCue kStickInCloth{"cloth.mp3", 1.1f, 1.3f};
inline constexpr SoundCue kWelldone{"well_done_02.mp3", 3};
inline constexpr SoundCue kSuccessOnPoles{kSuccessFile, 3};
inline constexpr SoundCue kAmazing{"amazing_02.mp3", 3.5f};
// pegs
inline constexpr SoundCue kSpikeFit{"hit_target.mp3", 0.5f};
inline constexpr SoundCue kPerfect{"perfect_01.mp3", 0.5f};
// hammer
inline constexpr SoundCue kHammer1{"hammer1.mp3", 0.68f};
inline constexpr SoundCue kHammer2{"hammer2.mp3", 1.26f};
inline constexpr SoundCue kHammer3{"hammer3.mp3", 1.84f};
inline constexpr SoundCue kGoodJob{"good_01.mp3", 2.3f};
inline constexpr SoundCue kGotSkills{"youve_got_skills.mp3", 2.5f};
// finale: success 0.1 s and again 1 s after the bag is placed
inline constexpr SoundCue kWow{"wow.mp3", 0.9f};
inline constexpr SoundCue kSuccessOnBag{kSuccessFile, 0.1f, 1 - 0.1f};
inline constexpr SoundCue kViewEnd{"win_contest_music_mathutaru.mp3", 0.5f};
}  // namespace cue

}  // namespace tent
