// The sand castle activity's plain data: pictures, design places, timings,
// the nail spots, the moulds, the castle designs with their box sets and the
// pour table. Places are design points; the screen multiplies them by its
// orientation-aware factors.
//
// Planks, nails, loads, designs, pieces, boxes and decorations are numbered
// from 1, as their picture names are, and kept by that number; the moulds,
// clouds and hit points, which the game does not number, are 0-based.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/geometry.h"
#include "kit/numbered.h"

namespace sandcastle {

using engine::Vec2;

inline constexpr int kPlanks = 4;
inline constexpr int kNailsPerSide = 4;
inline constexpr int kLoads = 4;
inline constexpr int kMoulds = 4;
inline constexpr int kDesigns = 5;
inline constexpr int kBoxes = 6;
inline constexpr int kDecorations = 10;
inline constexpr int kDecorationsPerPage = 5;
inline constexpr int kMostPieces = 20;

// Opacity marks: fresh planks, boxes and nails are 255; used ones drop below.
inline constexpr std::uint8_t kFresh = 255;
inline constexpr std::uint8_t kUsed = 254;
inline constexpr std::uint8_t kDriven = 250;

// ---- scenery
inline constexpr std::string_view kBackdrop = "sand_casle_making_view_back.png";
inline constexpr Vec2 kScreenCentre{512, 384};
inline constexpr std::uint8_t kBackdropStartOpacity = 50;
inline constexpr std::string_view kSun = "sand_casle_making_view_bg_sun.png";
inline constexpr Vec2 kSunStart{247, 535.750671f};
inline constexpr Vec2 kSunRisen{247, 635.586426f};
inline constexpr std::string_view kBeach = "sand_casle_making_view_bg_front.png";
inline constexpr std::string_view kBirdUp = "tent_house_view_bg_bird_1.png";
inline constexpr std::string_view kBirdDown = "tent_house_view_bg_bird_2.png";
inline constexpr Vec2 kBirdStart{1024, 640};
inline constexpr Vec2 kBirdGone{-300, 640};

// A cloud crosses the sky for ever and jumps back out of sight.
struct Drift {
    std::string_view picture;
    Vec2 start;
    Vec2 end;
    float crossing;
};
inline constexpr std::array<Drift, 2> kClouds{{
    {"sand_casle_making_view_bg_cloud_1.png", {192, 700}, {1300, 700}, 15},
    {"sand_casle_making_view_bg_cloud_3.png", {1100, 700}, {-300, 700}, 20},
}};
inline constexpr Vec2 kCloudOneReturn{-50, 700};

// ---- planks and the frame
inline constexpr std::string_view kPlank = "sand_casle_making_view_wood_tool_1.png";
inline constexpr kit::ByNumber<Vec2, kPlanks> kPlankPiles{{{53, 333}, {71, 333}, {83, 330}, {97, 329}}};
inline constexpr std::string_view kFramePiecePattern = "build_sand_castle_baground_paatiyu_%d.png";
inline constexpr Vec2 kFramePlace{512, 250};

// ---- tools
inline constexpr std::string_view kDropZone = "Icon-58.png";
inline constexpr Vec2 kDropZonePlace{450, 276};
inline constexpr float kDropZoneScale = 3;
inline constexpr std::string_view kHammer = "sand_casle_making_view_wood_hammer.png";
inline constexpr Vec2 kHammerParked{1200, 486};
inline constexpr Vec2 kHammerOffered{870, 300};
inline constexpr std::string_view kBucket = "bucket_with_sand.png";
inline constexpr Vec2 kBucketParked{1200, 133};
inline constexpr Vec2 kBucketOffered{866, 133};
inline constexpr Vec2 kBucketGone{1200, 294};
inline constexpr std::string_view kShovel = "shovel.png";
inline constexpr Vec2 kShovelParked{1200, 294};
inline constexpr Vec2 kShovelOffered{921, 294};
inline constexpr Vec2 kShovelGone{1200, 133};
inline constexpr std::string_view kTray = "toystool.png";
inline constexpr Vec2 kTrayParked{1200, 384};
inline constexpr Vec2 kTrayOffered{512, 384};
inline constexpr Vec2 kTrayGone{1200, 133};

// ---- nails: a mark shows where to strike; the struck nail shows at its own spot
inline constexpr std::string_view kLeftMark = "sand_casle_making_view_wood_nail_left.png";
inline constexpr std::string_view kRightMark = "sand_casle_making_view_wood_nail_right.png";
inline constexpr std::string_view kNail = "nail.png";
enum class Side { Left, Right };
struct NailSpot {
    Vec2 mark;
    Vec2 nail;
};
// clang-format off
inline constexpr kit::ByNumber<NailSpot, kNailsPerSide> kLeftNails{{
    {{170.562958f, 198.305786f}, {144.605667f, 208.289337f}},
    {{181.544891f, 133.412521f}, {152.592499f, 142.39772f}},
    {{275.390503f, 346.062714f}, {245.439758f, 357.044647f}},
    {{279.383942f, 316.111969f}, {252.428253f, 325.097198f}},
}};
inline constexpr kit::ByNumber<NailSpot, kNailsPerSide> kRightNails{{
    {{845.452698f, 195.310699f}, {874.405029f, 210.286057f}},
    {{841.45929f, 132.414169f}, {867.416626f, 150.384598f}},
    {{749.610352f, 340.072571f}, {778.562744f, 358.042969f}},
    {{742.621826f, 312.118561f}, {770.575867f, 329.090637f}},
}};
// clang-format on

// The hammer's two hit points: invisible nails beside the finger.
inline constexpr std::array<Vec2, 2> kHitPointStarts{{{88, 378}, {108, 378}}};
inline constexpr float kHitPointScale = 0.5f;
inline constexpr Vec2 kLeftHitOffset{-55, 30};
inline constexpr Vec2 kRightHitOffset{55, 30};

// How the hammer sits on a struck nail and how it swings.
struct Blow {
    Vec2 hammerOffset;
    bool mirrored;
    std::array<float, 4> swing;  // rotate-to angles, one after the other
};
inline constexpr Blow kLeftBlow{{115, -25}, false, {-10, 0, -20, 0}};
inline constexpr Blow kRightBlow{{-120, -45}, true, {10, 0, 20, 0}};
inline constexpr std::string_view kBlowSound = "sound 1 (block).mp3";

// ---- sand
inline constexpr std::string_view kSandPilePattern = "sand_casle_making_view_sand_ani_%d.png";
inline constexpr Vec2 kSandPilePlace{510.004517f, 250.220367f};
inline constexpr std::string_view kShells = "sand_casle_making_view_sand_ani_4_seashels.png";
inline constexpr Vec2 kShellsPlace{519.988159f, 246.226944f};
inline constexpr std::string_view kLump = "sand_shovel.png";
inline constexpr Vec2 kLumpWaiting{853.43f, 235.24f};
// Added after scaling: the lump rides on the shovel's blade.
inline constexpr Vec2 kLumpOnShovel{-60, -53};
inline constexpr std::string_view kSandPoured = "spa_essence.mp3";
// loadCount once the sand is in: the shovel can no longer be taken.
inline constexpr int kSandIn = 10;

// ---- hint hand
inline constexpr std::string_view kHand = "build_sand_castle_baground_hand.png";
inline constexpr Vec2 kHandStart{88, 378};
inline constexpr Vec2 kHandAway{20000, 20000};
inline constexpr float kHandRaised = 1.1f;
inline constexpr float kThumbnailPulse = 1.1f;  // a chosen design's thumbnail
// A hint that slides from `from` to `to` for ever, hidden on its way back.
struct HintSlide {
    Vec2 from;
    Vec2 to;
    float seconds;
    Vec2 back;
};
inline constexpr HintSlide kHammerHint{{810, 303}, {218, 172}, 2, {810, 303}};
inline constexpr HintSlide kShovelHint{{791, 270}, {471, 270}, 1, {791, 269}};
inline constexpr HintSlide kTrayHint{{412, 368}, {262, 295}, 1, {412, 368}};
inline constexpr float kShovelHintTurn = 90;

// ---- moulds
struct Mould {
    std::string_view picturePattern;  // "%d" is the stage, 1 to 3
    Vec2 home;
    std::string_view praise;
};
inline constexpr std::array<Mould, kMoulds> kMouldTable{{
    {"sand_casle_making_view_sand_toyes_sea_%d.png", {290.365875f, 282.167816f}, "nice.mp3"},
    {"sand_casle_making_view_sand_toyes_seahorse_%d.png", {430, 275.179321f}, "perfect.mp3"},
    {"sand_casle_making_view_sand_toyes_squirrel_%d.png", {580, 270.187531f}, "Well_Done.mp3"},
    {"sand_casle_making_view_sand_toyes_taddey_%d.png", {718, 272}, "nice.mp3"},
}};
inline constexpr float kMouldFresh = 255;
inline constexpr float kRubStep = 2.55f;
inline constexpr float kRubbable = 4;  // a mould takes rubs while above this
inline constexpr float kStageTwoBelow = 100;
inline constexpr float kStageThreeBelow = 10;
inline constexpr std::string_view kMouldBurst = "curedParticles.plist";
inline constexpr float kMouldJumpHeight = 100;
inline constexpr float kMouldSpin = 720;
inline constexpr float kMouldLeaveX = 1200;

// ---- castle choice
inline constexpr std::string_view kCastlePanel = "sand_casle_making_view_sand_casle_panel.png";
inline constexpr Vec2 kCastlePanelParked{-300, 320};
inline constexpr Vec2 kCastlePanelShown{80, 320};
inline constexpr std::string_view kThumbnailPattern = "sand_casle_making_view_sand_casle_panel_%d.png";
inline constexpr float kParkedX = -300;
inline constexpr kit::ByNumber<float, kDesigns> kThumbnailStartY{507, 406, 312, 215, 130};
// clang-format off
inline constexpr kit::ByNumber<Vec2, kDesigns> kThumbnailShown{{
    {79.712379f, 507.796692f}, {78.714058f, 406.962524f}, {79.712379f, 312.118561f},
    {78.714058f, 215.277863f}, {78.714058f, 130.41745f},
}};
// clang-format on
inline constexpr kit::ByNumber<float, kDesigns> kThumbnailParkedY{507.796692f, 406.962524f, 312.118561f, 215.277863f,
                                                                  130.41745f};
inline constexpr std::string_view kShadowPattern = "sand_casle_making_view_sand_casle_%d_shedow.png";
inline constexpr std::string_view kDoneButton = "done.png";
inline constexpr Vec2 kDonePlace{205, 550};
inline constexpr float kDonePulse = 0.8f;

// A castle design: its pieces (all at the design's centre, where its shadow
// is) and the boxes that pour them.
inline constexpr std::string_view kPiecePattern = "sand_casle_making_view_sand_casle_%d_%d.png";  // design, piece
struct Design {
    int pieces;
    Vec2 centre;
    kit::ByNumber<bool, kBoxes> usesBox;
};
// clang-format off
inline constexpr kit::ByNumber<Design, kDesigns> kDesignTable{{
    {15, {523, 430}, {{true, true, true, true, true, true}}},
    {20, {513, 424}, {{true, true, true, true, true, true}}},
    {10, {515, 422}, {{true, true, true, false, true, false}}},
    {9, {512, 398}, {{true, true, true, true, true, true}}},
    {8, {515, 379}, {{false, true, true, true, true, true}}},
}};
// clang-format on
constexpr bool boxInSet(int design, int box) { return kDesignTable[design].usesBox[box]; }

// ---- boxes: they wait upside down below the screen until a design is confirmed
inline constexpr std::string_view kBoxPattern = "sand_casle_making_view_box_%d.png";
inline constexpr std::string_view kFillingPattern = "sand_casle_making_view_box_%d_maati.png";
inline constexpr kit::ByNumber<Vec2, kBoxes> kBoxPlaces{
    {{220, 120}, {905, 65}, {406, 95}, {707, 91}, {526, 90}, {960, 184}}};
// In the box's own space.
// clang-format off
inline constexpr kit::ByNumber<Vec2, kBoxes> kFillingPlaces{{
    {101.676254f, 61.530762f}, {75.718964f, 43.560333f}, {39.778103f, 59.534073f},
    {95.686142f, 61.530762f}, {52.756729f, 59.534073f}, {46.766617f, 48.552116f},
}};
// clang-format on
// Added after scaling: boxes wait this far below their places.
inline constexpr float kBoxDrop = 350;
inline constexpr float kBoxTurn = 180;
inline constexpr float kPlankTurn = 180;  // a plank's turn on its flight into the frame

// ---- the pour table
// Every path: move to the first stop, turn the box, pour; at every further
// stop but the last, pour again; the last stop is off screen at x 1500.
struct Stop {
    Vec2 at;
    float seconds = 0;  // 0: no stop
};
struct PieceCue {
    float delay = 0;  // after the tap
    int piece = 0;    // 0: no piece
};
struct Pour {
    int design;
    int box;
    std::array<Stop, 7> stops;
    std::array<PieceCue, 6> pieces;
};
inline constexpr float kTurnSeconds = 0.5f;
inline constexpr float kPourSeconds = 0.5f;
inline constexpr float kPourHeight = 20;
inline constexpr int kPourJumps = 2;

// clang-format off
inline constexpr std::array<Pour, 27> kPourTable{{
    {1, 1, {{{{525, 285}, 1}, {{1500, 285}, 1}}}, {{{2, 1}}}},
    {1, 2, {{{{527, 259}, 1}, {{1500, 259}, 1}}}, {{{2, 15}}}},
    {1, 3, {{{{314, 486}, 1}, {{524, 560}, 0.5f}, {{734, 487}, 0.5f}, {{1500, 487}, 1}}}, {{{2, 10}, {3, 7}, {4, 13}}}},
    {1, 4, {{{{364, 293}, 1}, {{366, 388}, 0.5f}, {{683, 294}, 0.5f}, {{665, 400}, 1}, {{1500, 400}, 1}}},
     {{{2, 5}, {3, 3}, {4, 14}, {5, 2}}}},
    {1, 5, {{{{324, 389}, 1}, {{524, 399}, 0.5f}, {{734, 389}, 0.5f}, {{1500, 389}, 1}}}, {{{2, 8}, {3, 4}, {4, 11}}}},
    {1, 6, {{{{314, 448}, 1}, {{523, 472}, 0.5f}, {{731, 446}, 0.5f}, {{1500, 446}, 1}}}, {{{2, 9}, {3, 6}, {4, 12}}}},
    {2, 1, {{{{514, 415}, 1}, {{1500, 415}, 1}}}, {{{2, 1}}}},
    {2, 2, {{{{511, 269}, 1}, {{1500, 269}, 1}}}, {{{2, 20}}}},
    {2, 3, {{{{316, 502}, 1}, {{390, 552}, 1}, {{624, 555}, 1}, {{706, 502}, 1}, {{1500, 502}, 1}}},
     {{{1.5f, 11}, {6, 12}, {3, 17}, {4.5f, 18}}}},
    {2, 4, {{{{437, 306}, 1}, {{594, 305}, 0.5f}, {{1500, 305}, 1}}}, {{{2, 7}, {3, 19}}}},
    {2, 5, {{{{310, 293}, 1}, {{314, 366}, 0.5f}, {{395, 400}, 0.5f}, {{630, 400}, 0.5f}, {{720, 392}, 0.5f},
             {{718, 294}, 0.5f}, {{1500, 393}, 0.5f}}},
     {{{2, 5}, {3, 3}, {4, 2}, {5, 8}, {6, 4}, {7, 6}}}},
    {2, 6, {{{{318, 426}, 1}, {{391, 441}, 0.5f}, {{393, 516}, 0.5f}, {{632, 448}, 0.5f}, {{628, 506}, 0.5f},
             {{711, 423}, 0.5f}, {{1500, 423}, 0.5f}}},
     {{{2, 9}, {3, 14}, {4, 16}, {5, 13}, {6, 15}, {7, 10}}}},
    {3, 1, {{{{398, 305}, 1}, {{635, 309}, 0.5f}, {{1500, 309}, 0.5f}}}, {{{2, 2}, {3, 1}}}},
    {3, 2, {{{{382, 290}, 1}, {{647, 293}, 0.5f}, {{1500, 293}, 0.5f}}}, {{{2, 4}, {3, 5}}}},
    {3, 3, {{{{391, 403}, 1}, {{510, 586}, 0.5f}, {{632, 401}, 0.5f}, {{1500, 401}, 0.5f}}}, {{{2, 6}, {3, 10}, {4, 3}}}},
    {3, 5, {{{{513, 311}, 1}, {{512, 435}, 0.5f}, {{509, 528}, 0.5f}, {{1500, 528}, 0.5f}}}, {{{2, 7}, {3, 8}, {4, 9}}}},
    {4, 1, {{{{573, 315}, 1}, {{1500, 315}, 0.5f}}}, {{{2, 5}}}},
    {4, 2, {{{{444, 308}, 1}, {{575, 412}, 0.5f}, {{1500, 412}, 0.5f}}}, {{{2, 4}, {3, 6}}}},
    {4, 3, {{{{574, 506}, 1}, {{1500, 506}, 0.5f}}}, {{{2, 7}}}},
    {4, 4, {{{{453, 337}, 1}, {{1500, 180}, 0.5f}}}, {{{2, 3}}}},
    {4, 5, {{{{574, 294}, 1}, {{377, 464}, 0.5f}, {{1500, 464}, 0.5f}}}, {{{2, 8}, {3, 9}}}},
    {4, 6, {{{{368, 326}, 1}, {{373, 406}, 0.5f}, {{1500, 406}, 0.5f}}}, {{{2, 1}, {3, 2}}}},
    {5, 2, {{{{513, 280}, 1}, {{1500, 280}, 0.5f}}}, {{{2, 2}}}},
    {5, 3, {{{{375, 458}, 1}, {{652, 454}, 0.5f}, {{1500, 454}, 0.5f}}}, {{{2, 7}, {3, 8}}}},
    {5, 4, {{{{516, 313}, 1}, {{1500, 313}, 0.5f}}}, {{{2, 1}}}},
    {5, 5, {{{{375, 302}, 1}, {{654, 302}, 0.5f}, {{1500, 302}, 0.5f}}}, {{{2, 3}, {3, 4}}}},
    {5, 6, {{{{374, 381}, 1}, {{652, 371}, 0.5f}, {{1500, 371}, 0.5f}}}, {{{2, 5}, {3, 6}}}},
}};
// clang-format on

// The row of the pour table for a box of a design; null when the box is not in its set.
constexpr const Pour* pourOf(int design, int box) {
    for (const Pour& p : kPourTable) {
        if (p.design == design && p.box == box) return &p;
    }
    return nullptr;
}

// ---- the finish and the decorations
inline constexpr std::string_view kFinishBurst = "full_screen.plist";
inline constexpr Vec2 kFinishBurstPlace{474, 191};
inline constexpr std::string_view kDecorationPanel = "sand_casle_making_view_sand_casle_decoration_panel.png";
inline constexpr Vec2 kDecorationPanelParked{-300, 350};
inline constexpr Vec2 kDecorationPanelShown{100, 350};
inline constexpr std::string_view kDownButton = "dress_up_view_panel_down_button.png";
inline constexpr std::string_view kUpButton = "dress_up_view_panel_up_button.png";
inline constexpr float kDownButtonY = 99;
inline constexpr float kUpButtonY = 610;
inline constexpr Vec2 kDownButtonShown{96, 99};
inline constexpr Vec2 kUpButtonShown{96, 610};
inline constexpr std::string_view kDecorationPattern = "sand_casle_making_view_sand_casle_decoration_%d.png";
// Items 1-5 are page 1, items 6-10 page 2; they wait at x -300 at these heights.
inline constexpr kit::ByNumber<float, kDecorations> kDecorationParkedY{529, 435, 358, 285, 190,
                                                                       535, 442, 360, 251, 170};
// clang-format off
inline constexpr kit::ByNumber<Vec2, kDecorations> kDecorationShown{{
    {89, 529}, {94, 435}, {95, 358}, {95, 285}, {95, 190},
    {100, 535}, {99, 442}, {100, 360}, {83, 251}, {93, 170},
}};
// clang-format on
constexpr int pageOf(int decoration) { return decoration <= kDecorationsPerPage ? 1 : 2; }

// ---- sounds
inline constexpr std::string_view kSwish = "general_swish_2.mp3";
inline constexpr std::string_view kToolPicked = "tools_picked.mp3";
inline constexpr std::string_view kFrameDone = "Good.mp3";
inline constexpr std::string_view kChoosing = "choosing_item_2.mp3";
inline constexpr std::string_view kCheer = "cheer_1.mp3";
inline constexpr std::string_view kMagicalStars = "magical_stars.mp3";

// The actions that bring in the design choice, stopped once a design is
// confirmed (a confirmation can come before they end).
inline constexpr int kChoiceArrivalTag = 7301;

// ---- timings (seconds)
namespace timing {
inline constexpr float kToolsCome = 3;
inline constexpr float kBackdropDelay = 1;
inline constexpr float kBackdropFade = 2;
inline constexpr float kSunDelay = 1;
inline constexpr float kSunRise = 3;
inline constexpr float kBirdFlap = 0.2f;
inline constexpr float kBirdCrossing = 10;
inline constexpr float kBirdReturn = 1;
inline constexpr float kCloudReturn = 0.1f;
inline constexpr float kDonePulseHalf = 0.5f;

inline constexpr float kPlankStep = 0.3f;  // plank n shows after n times this
inline constexpr float kSwishInterval = 0.3f;
inline constexpr unsigned kSwishRepeats = 3;
inline constexpr float kHandShows = 2;
inline constexpr float kFirstHint = 0.3f;
inline constexpr float kHandPulseHalf = 0.5f;
inline constexpr float kHintReturn = 0.1f;

inline constexpr float kPlankFlight = 0.5f;
inline constexpr float kHammerComesAfter = 1;
inline constexpr float kHammerComes = 0.5f;
inline constexpr float kHammerHint = 2;

inline constexpr float kSwingStep = 0.2f;
inline constexpr float kNailShows = 0.8f;
inline constexpr float kBlowRest = 1;

inline constexpr float kHammerLeaves = 1;
inline constexpr float kSandToolsComeAfter = 1;
inline constexpr float kSandToolsCome = 1;
inline constexpr float kFirstLumpShows = 2;
inline constexpr float kShovelHint = 3;

inline constexpr float kSandToolsLeaveAfter = 1;
inline constexpr float kSandToolsLeave = 1;
inline constexpr float kShellsShow = 1;
inline constexpr float kMouldsShow = 1.5f;
inline constexpr float kTrayComesAfter = 2;
inline constexpr float kTrayComes = 0.5f;
inline constexpr float kTrayHint = 3;

inline constexpr float kMouldJump = 1;
inline constexpr float kMouldLeaves = 1;
inline constexpr float kTrayLeavesAfter = 0.5f;
inline constexpr float kTrayLeaves = 1;
inline constexpr float kCastlePanelAfter = 2;
inline constexpr float kCastlePanelComes = 1;
inline constexpr float kThumbnailsAfter = 3;
inline constexpr float kThumbnailsCome = 1;
inline constexpr float kDoneShows = 4;

inline constexpr float kThumbnailPulseHalf = 0.5f;
inline constexpr float kBoxRiseStep = 0.2f;  // box k rises after k times this
inline constexpr float kBoxRise = 0.5f;
inline constexpr float kChoiceLeaves = 0.5f;

inline constexpr float kDecorationPanelAfter = 1;
inline constexpr float kDecorationPanelComes = 0.5f;
inline constexpr float kDecorationsAfter = 2;
inline constexpr float kDecorationsCome = 0.5f;
inline constexpr float kPageTurn = 1;
}  // namespace timing

// ---- state values (the numbers are the game's own)
enum class BuildStep { Planks = 1, HammerOffered = 2, HammerTaken = 3, Moulds = 4 };
static_assert(static_cast<int>(BuildStep::Planks) == 1);
static_assert(static_cast<int>(BuildStep::HammerOffered) == 2);
static_assert(static_cast<int>(BuildStep::HammerTaken) == 3);
static_assert(static_cast<int>(BuildStep::Moulds) == 4);
// Resting covers both "not taken yet" and the second after a blow.
enum class HammerState { Resting = 0, Following = 1, AllNailed = 10 };
static_assert(static_cast<int>(HammerState::Resting) == 0);
static_assert(static_cast<int>(HammerState::Following) == 1);
static_assert(static_cast<int>(HammerState::AllNailed) == 10);
enum class ShovelState { NotOffered = 0, Ready = 1, Following = 2 };
static_assert(static_cast<int>(ShovelState::NotOffered) == 0);
static_assert(static_cast<int>(ShovelState::Ready) == 1);
static_assert(static_cast<int>(ShovelState::Following) == 2);
enum class TrayState { NotTaken = 0, Following = 1, AllDone = 2 };
static_assert(static_cast<int>(TrayState::NotTaken) == 0);
static_assert(static_cast<int>(TrayState::Following) == 1);
static_assert(static_cast<int>(TrayState::AllDone) == 2);
enum class CastleChoice { None = 0, Chosen = 1, Confirmed = 2 };
static_assert(static_cast<int>(CastleChoice::None) == 0);
static_assert(static_cast<int>(CastleChoice::Chosen) == 1);
static_assert(static_cast<int>(CastleChoice::Confirmed) == 2);

template <typename T>
using PerMould = std::array<T, kMoulds>;  // in checking order

// The play state (the game's names).
struct PlayState {
    BuildStep buildStep = BuildStep::Planks;
    int loadCount = 1;  // the load being carried, 1 to 4; kSandIn and more once the sand is in
    int toyDoneCount = 0;
    PerMould<float> toyProgress{kMouldFresh, kMouldFresh, kMouldFresh, kMouldFresh};
    HammerState hammerState = HammerState::Resting;
    ShovelState shovelState = ShovelState::NotOffered;
    TrayState trayState = TrayState::NotTaken;
    int castleType = 1;  // design 1 to 5
    CastleChoice castleChoice = CastleChoice::None;
    int lastBox = 0;             // box 1 to 6 tapped last
    int selectedDecoration = 0;  // decoration kind 1 to 10 being placed; 0 none
};

}  // namespace sandcastle
