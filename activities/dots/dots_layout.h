// The connect-the-dots activity's plain data: pictures, places, the ten
// shapes (board, basket and thumbnail places, pen start, fourteen dots) and
// the timings of the basket and of the completion sequence. Everything is in
// design points; the screen multiplies by its factors.
//
// Shapes 1 to 10 and dots 1 to 14 are kept by their numbers (kit::ByNumber).
#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "kit/numbered.h"

namespace dots {

inline constexpr int kShapeCount = 10;
inline constexpr int kDotCount = 14;
// reachedDot once the outline is closed back to dot 1.
inline constexpr int kOutlineClosed = kDotCount + 1;
// nextShapeCounter while shape 1 is drawn.
inline constexpr int kFirstShapeCounter = 2;

template <typename T>
using PerShape = kit::ByNumber<T, kShapeCount>;
template <typename T>
using PerDot = kit::ByNumber<T, kDotCount>;

// The shape after `shape`: 1 follows 10.
constexpr int shapeAfter(int shape) { return shape % kShapeCount + 1; }

// ---- state values (the numbers are the game's own)
enum class TraceState { NotTracing = 0, Tracing = 1, Completing = 2 };
static_assert(static_cast<int>(TraceState::NotTracing) == 0);
static_assert(static_cast<int>(TraceState::Tracing) == 1);
static_assert(static_cast<int>(TraceState::Completing) == 2);
// penLocked: locked, the pen ignores the finger and no tracing starts
enum class PenLock { Free = 0, Locked = 1 };
static_assert(static_cast<int>(PenLock::Free) == 0);
static_assert(static_cast<int>(PenLock::Locked) == 1);

// The play state (shape and dot numbers count from 1).
struct PlayState {
    TraceState traceState = TraceState::NotTracing;
    int reachedDot = 0;                         // last dot reached, 15 once the outline is closed
    int nextShapeCounter = kFirstShapeCounter;  // shape being drawn + 1
    PenLock penLocked = PenLock::Free;
};

// ---- pictures
inline constexpr std::string_view kBackground = "connect_the_dots_bg.png";
inline constexpr std::string_view kGirl = "connect_the_dots_girl.png";
inline constexpr std::string_view kBasketBack = "conectview_basket_back.png";
inline constexpr std::string_view kBasketFront = "conectview_basket_front.png";
inline constexpr std::string_view kPopup = "connect_the_dots_popup.png";
inline constexpr std::string_view kBoardShadow = "connect_the_dots_board_shadow.png";
inline constexpr std::string_view kBoard = "connect_the_dots_board.png";
inline constexpr std::string_view kOddDot = "conectview_dots_1.png";
inline constexpr std::string_view kEvenDot = "conectview_dots_2.png";
inline constexpr std::string_view kPen = "conectview_pen.png";
inline constexpr std::string_view kPenTip = kOddDot;
inline constexpr std::string_view kLinePattern = "connect_the_dots_shape_%d_line.png";
inline constexpr std::string_view kShapePattern = "connect_the_dots_shape_%d.png";
// Basket shapes and popup thumbnails share one picture per shape.
inline constexpr std::string_view kSmallShapePattern = "connect_the_dots_popup_shape_%d.png";
inline constexpr std::string_view kParticles = "conectdotsnewparticle.plist";

// ---- sounds
inline constexpr std::string_view kDotSound = "Button_Drop_Sound.wav";
inline constexpr std::string_view kPopupOpenSound = "pop_up_open.mp3";
inline constexpr std::string_view kPopupCloseSound = "pop_up_close.mp3";

// ---- places
inline constexpr engine::Vec2 kScreenCentre{512, 384};
inline constexpr engine::Vec2 kGirlPlace{183, 330};
inline constexpr engine::Vec2 kBasketAway{-300, 123};
inline constexpr engine::Vec2 kBasketHome{266, 123};
inline constexpr engine::Vec2 kPopupPlace{380, 611};
inline constexpr engine::Vec2 kBoardPlace{750, 315};
inline constexpr engine::Vec2 kBurstPlace{250.4f, 136.4f};
// The pen tip sits this far from the finger (and from the pen's centre).
inline constexpr engine::Vec2 kPenTipOffset{-5, 41};
inline constexpr engine::Vec2 kFirstPenTip{617.8f, 502.8f};

// ---- drawing
inline constexpr float kSegmentRadius = 3;
inline constexpr engine::Color4F kSegmentColour{1, 0, 0, 1};
inline constexpr float kDrawNodeLineWidth = 2;

// ---- scales (absolute, not multiplied by the factors)
inline constexpr float kPopupOpenScale = 1;
inline constexpr float kPenPulseSmall = 0.8f;
inline constexpr float kPenPulseFull = 1;
inline constexpr float kDotPulseLarge = 1.1f;
inline constexpr float kDotPulseSmall = 0.9f;

// ---- the burst at the basket
inline constexpr int kBurstParticles = 400;
inline constexpr float kBurstDuration = 1.5f;

struct Shape {
    engine::Vec2 board;      // the outline and the finished shape
    engine::Vec2 basket;     // where the finished shape lands, and the basket shape
    engine::Vec2 thumbnail;  // inside the thinking popup
    float basketRotation;    // degrees
    engine::Vec2 penStart;
    PerDot<engine::Vec2> dots;
};

// clang-format off
inline constexpr PerShape<Shape> kShapes{{
    {{718.7f, 413.0f}, {247.4f, 135.4f}, {382.2f, 613.6f}, 0, {622.8f, 463.9f},
     {{{616.8f, 503.8f}, {682.7f, 530.8f}, {757.6f, 511.8f}, {808.5f, 481.8f}, {868.4f, 453.9f},
       {863.4f, 409.0f}, {872.4f, 371.0f}, {868.4f, 315.1f}, {809.5f, 310.1f}, {747.6f, 330.1f},
       {684.7f, 353.1f}, {632.8f, 354.0f}, {627.8f, 394.0f}, {613.8f, 446.9f}}}},
    {{718.7f, 413.0f}, {248.4f, 135.4f}, {376.2f, 612.6f}, 0, {656.8f, 462.9f},
     {{{650.8f, 502.8f}, {687.7f, 512.8f}, {748.6f, 529.8f}, {795.5f, 496.8f}, {766.6f, 425.9f},
       {838.5f, 437.9f}, {857.4f, 397.0f}, {844.5f, 347.1f}, {824.5f, 315.1f}, {754.6f, 295.1f},
       {673.7f, 299.1f}, {625.8f, 336.1f}, {634.8f, 400.0f}, {683.7f, 436.9f}}}},
    {{718.7f, 413.0f}, {246.4f, 139.4f}, {376.2f, 611.6f}, 0, {733.6f, 471.9f},
     {{{727.6f, 509.8f}, {793.5f, 519.8f}, {839.5f, 495.8f}, {857.4f, 441.9f}, {838.5f, 392.0f},
       {808.5f, 354.0f}, {773.6f, 322.1f}, {728.6f, 298.1f}, {693.7f, 316.1f}, {661.8f, 344.1f},
       {635.8f, 371.0f}, {605.8f, 419.9f}, {603.9f, 467.9f}, {667.7f, 522.8f}}}},
    {{718.7f, 413.0f}, {249.4f, 133.4f}, {371.2f, 615.6f}, 0, {588.9f, 384.0f},
     {{{582.9f, 425.9f}, {631.8f, 454.9f}, {681.7f, 480.8f}, {726.6f, 503.8f}, {759.6f, 521.8f},
       {812.5f, 503.8f}, {896.4f, 467.9f}, {903.4f, 416.9f}, {857.4f, 385.0f}, {804.5f, 349.1f},
       {766.6f, 325.1f}, {727.6f, 300.1f}, {673.7f, 331.1f}, {610.8f, 365.0f}}}},
    {{720, 418}, {246.4f, 137.4f}, {382.2f, 612.6f}, 0, {663.8f, 475.8f},
     {{{657.8f, 515.8f}, {699.7f, 497.8f}, {758.6f, 478.8f}, {791.5f, 443.9f}, {835.5f, 401.0f},
       {866.4f, 366.0f}, {833.5f, 332.1f}, {797.5f, 302.1f}, {769.6f, 330.1f}, {741.6f, 355.0f},
       {715.0f, 382.0f}, {690.7f, 409.0f}, {691.7f, 443.9f}, {672.7f, 481.8f}}}},
    {{720, 418}, {247.4f, 130.4f}, {380.2f, 611.6f}, 0, {639.8f, 462.9f},
     {{{633.8f, 500.8f}, {683.7f, 473.9f}, {717.7f, 432.9f}, {725.6f, 487.8f}, {753.6f, 535.8f},
       {746.6f, 466.9f}, {737.6f, 418.9f}, {797.5f, 325.1f}, {726.6f, 402.0f}, {706.7f, 301.1f},
       {693.7f, 361.0f}, {705.7f, 412.0f}, {676.7f, 447.9f}, {630.8f, 461.9f}}}},
    {{720, 418}, {243.4f, 130.4f}, {376.2f, 614.6f}, 90, {607.8f, 282.2f},
     {{{602.9f, 323.1f}, {627.8f, 366.0f}, {662.8f, 404.0f}, {699.7f, 434.9f}, {741.6f, 464.9f},
       {796.5f, 491.8f}, {877.4f, 508.8f}, {839.5f, 486.8f}, {798.5f, 463.9f}, {770.6f, 434.9f},
       {737.6f, 403.0f}, {700.7f, 385.0f}, {668.7f, 361.0f}, {636.8f, 336.1f}}}},
    {{716.7f, 412.0f}, {253.4f, 129.4f}, {380.2f, 610.6f}, 0, {647.8f, 436.9f},
     {{{641.8f, 477.8f}, {666.7f, 500.8f}, {720.7f, 520.8f}, {763.6f, 531.8f}, {768.6f, 486.8f},
       {768.6f, 441.9f}, {796.5f, 365.0f}, {808.5f, 304.1f}, {750.6f, 313.1f}, {695.7f, 307.1f},
       {649.8f, 312.1f}, {636.8f, 346.1f}, {691.7f, 367.0f}, {670.7f, 422.9f}}}},
    {{716.7f, 412.0f}, {252.4f, 123.4f}, {385.2f, 609.6f}, 0, {628.8f, 385.0f},
     {{{622.8f, 423.9f}, {647.8f, 469.9f}, {711.7f, 494.8f}, {772.6f, 496.8f}, {826.5f, 475.8f},
       {861.4f, 417.9f}, {883.4f, 377.0f}, {878.4f, 329.1f}, {839.5f, 323.1f}, {790.5f, 322.1f},
       {736.6f, 323.1f}, {678.7f, 323.1f}, {604.8f, 327.1f}, {593.9f, 378.0f}}}},
    {{758, 434}, {251.4f, 125.4f}, {381.2f, 609.6f}, -110, {578.9f, 413.0f},
     {{{571.9f, 454.9f}, {621.8f, 452.9f}, {693.7f, 466.9f}, {749.6f, 468.9f}, {794.5f, 457.9f},
       {896.4f, 489.8f}, {947.3f, 462.9f}, {888.4f, 426.9f}, {784.6f, 416.9f}, {734.6f, 406.0f},
       {707.7f, 364.0f}, {640.8f, 331.1f}, {614.8f, 361.0f}, {599.9f, 411.0f}}}},
}};
// clang-format on

constexpr const Shape& shapeOf(int shape) { return kShapes[shape]; }

// Timings, in seconds.
namespace timing {
inline constexpr float kBasketLeave = 0.2f;
inline constexpr float kBasketWait = 1;
inline constexpr float kBasketArrive = 1;
inline constexpr float kPopupGrow = 1;
inline constexpr float kThumbnailDelay = 1;
inline constexpr float kPenPulseStep = 0.5f;
inline constexpr float kDotPulseStep = 0.5f;
// From the closing move to the completion sequence.
inline constexpr float kCompletionDelay = 0.3f;
// The completion sequence, from its start.
inline constexpr float kPopupShrink = 0.5f;
inline constexpr float kOutlineHides = 1;  // and the finished shape shows
inline constexpr float kShapeFlight = 1;   // to the basket; the burst follows
inline constexpr float kBasketShapeShows = 2;
inline constexpr float kBasketShapeStays = 1.8f;  // then the basket leaves
inline constexpr float kAnnounceAfterBasket = 2;  // then the next shape is announced
inline constexpr float kNextShapeShows = 7;       // outline, dot 1 and the pen
}  // namespace timing

}  // namespace dots
