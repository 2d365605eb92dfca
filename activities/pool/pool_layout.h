// The pool cleaning activity's plain data: pictures, the places nodes start
// at and move to, and timings. Everything is in design points; the screen
// multiplies by its factors. Leaves 1 to 6 and toys 1 to 10 are addressed by
// their numbers, the numbers of their pictures.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/geometry.h"
#include "kit/numbered.h"

namespace pool {

inline constexpr int kLeafCount = 6;
inline constexpr int kToyCount = 10;
inline constexpr int kToysPerPage = 5;
template <typename T>
using PerLeaf = kit::ByNumber<T, kLeafCount>;
template <typename T>
using PerToy = kit::ByNumber<T, kToyCount>;

// Toys 1 to 5 form page 1 of the panel, toys 6 to 10 page 2.
constexpr bool onFirstPage(int toy) { return toy <= kToysPerPage; }

inline constexpr std::string_view kBackground = "swiming_pool_clean_view_bg.png";
inline constexpr std::string_view kDirtyWater = "swiming_pool_clean_view_dust_water.png";
inline constexpr std::string_view kLeafPattern = "Clean_leaves_%d.png";
inline constexpr std::string_view kNetThumb = "swiming_pool_clean_view_tool_net_thumb.png";
inline constexpr std::string_view kHintHand = "hand_pointer (1).png";
inline constexpr std::string_view kBinBack = "swiming_pool_clean_view_tool_dustbin_back.png";
inline constexpr std::string_view kBinFront = "swiming_pool_clean_view_tool_dustbin_front.png";
inline constexpr std::string_view kNetFront = "swiming_pool_clean_view_tool_net_front.png";
inline constexpr std::string_view kNetBack = "swiming_pool_clean_view_tool_net_back.png";
inline constexpr std::string_view kNetHead = "CloseNormal.png";
inline constexpr std::string_view kDrainTap = "kok_1.png";
inline constexpr std::string_view kDrainPipe = "swiming_pool_clean_view_tool_pipe_use.png";
inline constexpr std::string_view kCleanWater = "swiming_pool_clean_view_water.png";
inline constexpr std::string_view kHose = "swiming_pool_clean_view_tool_waternal.png";
inline constexpr std::string_view kFillTap = "kok_2.png";
inline constexpr std::string_view kPumpSpray = "SWINMING_PUMP.plist";
inline constexpr std::string_view kToyPanel = "swiming_pool_clean_view_panel.png";
inline constexpr std::string_view kDownButton = "swiming_pool_clean_view_panel_down_button.png";
inline constexpr std::string_view kUpButton = "swiming_pool_clean_view_panel_up_button.png";
inline constexpr std::string_view kPanelToyPattern = "swiming_pool_clean_view_panel_toyes_%d.png";
inline constexpr std::string_view kPoolToyPattern = "swiming_pool_clean_view_toyes_%d.png";
inline constexpr std::string_view kToyBurst = "Capfinal.plist";

namespace sounds {
inline constexpr std::string_view kBinEmptied = "item_dust.mp3";
inline constexpr std::string_view kDraining = "pour_water.mp3";  // looped
inline constexpr std::string_view kFilling = "shower.mp3";       // looped
}  // namespace sounds

inline constexpr engine::Vec2 kScreenCentre{512, 384};

// Water: anchored so it shrinks into and grows out of the pool's corner.
inline constexpr engine::Vec2 kDirtyWaterPlace{777.6f, 299.1f};
inline constexpr engine::Vec2 kDirtyWaterAnchor{0.85f, 0.6f};
inline constexpr engine::Vec2 kCleanWaterPlace{814.5f, 316.1f};
inline constexpr engine::Vec2 kCleanWaterAnchor{0.91f, 0.65f};

inline constexpr PerLeaf<engine::Vec2> kLeafPlaces{{
    {658.8f, 287.2f},
    {649.8f, 216.3f},
    {428.1f, 280.2f},
    {499.0f, 201.3f},
    {462.1f, 371.0f},
    {784.6f, 334.1f},
}};
// Leaf 2 is the one whose catch is praised.
inline constexpr int kPraisedLeaf = 2;

// The net: thumbnail, front, back and head share one place before it is taken.
inline constexpr engine::Vec2 kNetThumbParked{1200, 64.5f};
inline constexpr engine::Vec2 kNetPlace{859.4f, 64.5f};
inline constexpr engine::Vec2 kNetAnchor{0.1f, 0};
// The catching area follows the finger at this offset (times the factors).
inline constexpr engine::Vec2 kNetHeadOffset{50, 180};
inline constexpr engine::Vec2 kNetOverBin{267.4f, 56.5f};
// Caught leaves sit in the hoop, in the net front's own space.
inline constexpr PerLeaf<engine::Vec2> kNetLeafPlaces{{
    {104.7f, 223.3f},
    {104.7f, 199.3f},
    {91.7f, 210.3f},
    {85.7f, 177.3f},
    {78.7f, 190.3f},
    {73.7f, 218.3f},
}};
inline constexpr PerLeaf<float> kNetLeafScales{0.3f, 0.4f, 0.4f, 0.4f, 0.8f, 0.8f};
// Emptied leaves drop to this offset from the finger, in the net front's space.
inline constexpr engine::Vec2 kLeafDropOffset{-330, -30};

inline constexpr engine::Vec2 kBinParked{-300, 116.4f};
inline constexpr engine::Vec2 kBinPlace{211.5f, 116.4f};
// While emptying the net is drawn over the bin.
inline constexpr float kBinFrontGlobalZ = 1;
inline constexpr float kNetFrontGlobalZ = 2;

// Hint hand 1 travels from the net to the pool.
inline constexpr engine::Vec2 kHand1Place{820.5f, 116.4f};
inline constexpr engine::Vec2 kHand1Target{547.9f, 279.2f};
// Hint hands 2 and 3 bob over the drain tap and the fill tap.
inline constexpr engine::Vec2 kHand2Place{830.5f, 430.9f};
inline constexpr engine::Vec2 kHand3Place{907.4f, 468.9f};
inline constexpr float kHandBobHeight = 20;

// Tools come in from the right and go back there.
inline constexpr float kParkedX = 1200;
inline constexpr engine::Vec2 kDrainTapPlace{838.5f, 374.0f};
inline constexpr engine::Vec2 kDrainPipePlace{890.4f, 304.1f};
inline constexpr engine::Vec2 kHosePlace{935.3f, 359.0f};
inline constexpr engine::Vec2 kFillTapPlace{920.3f, 394.0f};
constexpr engine::Vec2 parked(engine::Vec2 place) { return {kParkedX, place.y}; }

inline constexpr engine::Vec2 kPumpSprayPlace{883.9f, 323.6f};
inline constexpr int kPumpSprayZ = 10;

// The toy panel and its two pages.
inline constexpr engine::Vec2 kPanelPlace{958.3f, 341.1f};
inline constexpr engine::Vec2 kDownButtonPlace{959.3f, 88.5f};
inline constexpr engine::Vec2 kUpButtonPlace{959.3f, 598.6f};
inline constexpr float kPanelToyX = 963.3f;
inline constexpr PerToy<float> kPanelToyYs{514.8f, 433.9f, 344.1f, 267.2f, 186.3f,
                                           507.8f, 424.9f, 331.1f, 238.2f, 170.4f};
inline constexpr PerToy<engine::Vec2> kPoolToyPlaces{{
    {545.9f, 369.0f},
    {363.2f, 229.3f},
    {388.2f, 315.1f},
    {497.0f, 257.2f},
    {745.6f, 247.2f},
    {772.6f, 340.1f},
    {637.8f, 188.3f},
    {601.9f, 273.2f},
    {711.7f, 312.1f},
    {493.0f, 180.3f},
}};
// Panel parts are put out of the way here once all toys are placed (not scaled).
inline constexpr engine::Vec2 kClearedPlace{2000, 2000};

// A panel toy is fresh at full opacity and marked used at 100; 201 or more counts as fresh.
inline constexpr std::uint8_t kFreshToyOpacity = 201;
inline constexpr std::uint8_t kUsedToyOpacity = 100;

// Timings, in seconds.
namespace timing {
inline constexpr float kNetArrivalDelay = 1;
inline constexpr float kToolFlight = 0.5f;
inline constexpr float kHandToPool = 2;
inline constexpr float kHandBack = 0.2f;
inline constexpr float kHandBob = 0.5f;
// Emptying once all leaves are in the bin.
inline constexpr float kNetLeaves = 1;
inline constexpr float kBinsLeave = 2;
inline constexpr float kDrainArrives = 3;
inline constexpr float kHand2Shows = 3.5f;
inline constexpr float kLeafDrop = 1;
// Draining.
inline constexpr float kWaterChange = 6;
inline constexpr float kDrainToolsLeave = 6;
inline constexpr float kFillToolsArrive = 7;
inline constexpr float kHand3Shows = 7.5f;
// Filling.
inline constexpr float kFillToolsLeave = 6;
inline constexpr float kPanelArrives = 7;
inline constexpr float kPanelSlide = 1;
inline constexpr float kDownButtonArrives = 8;
inline constexpr float kNextButtonShows = 9;
// Paging.
inline constexpr float kPageLeave = 0.1f;
inline constexpr float kPageArrive = 1;
}  // namespace timing

// ---- state values (the numbers are the game's own)
// poolStage: how far the cleaning has come; it only moves forward
enum class PoolStage {
    NetWaiting = 0,  // the net is not taken yet
    NetInHand = 1,
    LeavesDone = 2,  // the drain tap is ready
    Drained = 3,     // the fill tap is ready
    Filled = 4,      // toys may be placed
};
static_assert(static_cast<int>(PoolStage::NetWaiting) == 0);
static_assert(static_cast<int>(PoolStage::NetInHand) == 1);
static_assert(static_cast<int>(PoolStage::LeavesDone) == 2);
static_assert(static_cast<int>(PoolStage::Drained) == 3);
static_assert(static_cast<int>(PoolStage::Filled) == 4);
// leafState entries
enum class LeafState { InPool = 0, InNet = 1, InBin = 2 };
static_assert(static_cast<int>(LeafState::InPool) == 0);
static_assert(static_cast<int>(LeafState::InNet) == 1);
static_assert(static_cast<int>(LeafState::InBin) == 2);
// binSoundPlayed: whether the bin sound played for the leaves now in the net
enum class BinSound { NotPlayed = 0, Played = 1 };
static_assert(static_cast<int>(BinSound::NotPlayed) == 0);
static_assert(static_cast<int>(BinSound::Played) == 1);

// The play state (the game's names).
struct PlayState {
    PoolStage poolStage = PoolStage::NetWaiting;
    PerLeaf<LeafState> leafState{};
    BinSound binSoundPlayed = BinSound::NotPlayed;
    int toysPlaced = 0;
};

}  // namespace pool
