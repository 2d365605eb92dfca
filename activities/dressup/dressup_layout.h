// The dress-up activity's plain data: categories, picture patterns, the places
// nodes start at and move to, the flights and particle bursts, and timings.
// Everything is in design points; the screen multiplies by its factors.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"
#include "kit/numbered.h"

namespace dressup {

// Category numbers 1 to 5 and item numbers 1 to 10 address the per-category
// and per-item tables (kit::ByNumber).
inline constexpr int kHat = 1;
inline constexpr int kCloth = 2;
inline constexpr int kGoggles = 3;
inline constexpr int kBag = 4;
inline constexpr int kShoes = 5;
inline constexpr int kFirstCategory = kHat;
inline constexpr int kLastCategory = kShoes;
inline constexpr int kCategoryCount = kLastCategory;
template <typename T>
using PerCategory = kit::ByNumber<T, kCategoryCount>;
inline constexpr int kFirstItem = 1;
inline constexpr int kLastItem = 10;
template <typename T>
using PerItem = kit::ByNumber<T, kLastItem>;
// Items 1 and 2 of every category are never locked.
inline constexpr int kLastFreeItem = 2;

constexpr bool isCategory(int c) { return c >= kFirstCategory && c <= kLastCategory; }

// Design points, as engine::Vec2.
using engine::Vec2;

inline constexpr std::string_view kBackground = "dress_up_view_bg.png";
inline constexpr std::string_view kIconPattern = "dress_up_view_icon_%d.png";
inline constexpr std::string_view kGirlShadow = "dress_up_view_girl_shadow.png";
inline constexpr std::string_view kGirl = "dress_up_view_girl.png";
inline constexpr std::string_view kNecklace = "dress_up_view_girl_neckles.png";
inline constexpr std::string_view kPanel = "dress_up_view_panel.png";
inline constexpr std::string_view kDownButton = "dress_up_view_panel_down_button.png";
inline constexpr std::string_view kUpButton = "dress_up_view_panel_up_button.png";

inline constexpr Vec2 kScreenCentre{512, 384};
inline constexpr Vec2 kGirlPlace{507, 331};
inline constexpr Vec2 kNecklacePlace{507.00946f, 330.088989f};

// What a category wears and shows in the wardrobe.
struct CategoryLook {
    std::string_view wornPattern;
    std::string_view thumbPattern;
    Vec2 wornPlace;
    int firstWorn;     // the item worn when the scene opens
    bool wornAtStart;  // goggles are hidden until chosen
    float iconY;
    float thumbParkedY;  // thumbnails wait off screen at x 1200 and this y
};

// clang-format off
inline constexpr PerCategory<CategoryLook> kLooks{{
    {"dress_up_view_hat_%d.png", "dress_up_view_hat_thumb_%d.png",
     {487, 564}, 9, true, 585, 355},
    {"dress_up_view_cloth_%d.png", "dress_up_view_cloth_thumb_%d.png",
     {505, 332}, 2, true, 470, 340},
    {"dress_up_view_goggles_%d.png", "dress_up_view_goggles_thumb_%d.png",
     {503, 457}, 1, false, 355, 355},
    {"dress_up_view_bag_%d.png", "dress_up_view_bag_thumb_%d.png",
     {392.198334f, 267.192444f}, 5, true, 240, 355},
    {"dress_up_view_shuze_%d.png", "dress_up_view_shuze_thumb_%d.png",
     {498, 49.55f}, 10, true, 125, 355},
}};
// clang-format on

// The order in which set-up adds the thumbnails (it decides the draw order).
inline constexpr std::array<int, 5> kThumbnailAddOrder{kHat, kGoggles, kBag, kShoes, kCloth};
// The order in which the touch-down table tests the thumbnails.
inline constexpr std::array<int, 5> kThumbnailTestOrder{kHat, kCloth, kBag, kGoggles, kShoes};
// Categories whose choice flies a copy over to the girl; set-up adds the
// copies item by item in this order.
inline constexpr std::array<int, 3> kFlyingCategories{kCloth, kBag, kHat};
constexpr bool fliesCopy(int c) { return c == kHat || c == kCloth || c == kBag; }

// Icons fly in from the left edge.
inline constexpr float kIconStartX = -300;
inline constexpr float kIconX = 90;

// Panel and page buttons: off screen right until a category opens.
inline constexpr float kParkedX = 1200;
inline constexpr Vec2 kPanelParked{1200, 345};
inline constexpr Vec2 kPanelOpen{930, 345};
inline constexpr Vec2 kDownParked{1200, 66};
inline constexpr Vec2 kDownShown{934, 66};
inline constexpr Vec2 kUpParked{1200, 630};
inline constexpr Vec2 kUpShown{934, 630};

// A column of five thumbnail slots: one x per category, one y per slot.
struct Row {
    PerCategory<float> x;
    std::array<float, 5> y;
};
// Items 1-5 on opening, items 6-10 on the down page, items 1-5 back on the up page.
inline constexpr Row kOpeningRow{{925, 0, 928, 928, 928}, {535, 445, 355, 260, 165}};
inline constexpr Row kDownRow{{915, 0, 928, 928, 928}, {535, 435, 330, 218, 125}};
inline constexpr Row kUpRow{{915, 0, 928, 928, 928}, {540, 460, 340, 238, 125}};

// Cloth thumbnails have one fixed slot each, on four pages; their fly copies
// wait at the same places.
// clang-format off
inline constexpr PerItem<Vec2> kClothSlots{{
    {930, 490}, {933, 340}, {933, 198},  // page 1
    {933, 505}, {932, 336}, {930, 160},  // page 2
    {927, 497}, {933, 354}, {934, 193},  // page 3
    {933, 494},                          // page 4
}};
// clang-format on
inline constexpr int kFirstClothPage = 1;
inline constexpr int kLastClothPage = 4;
struct ItemRange {
    int first;
    int last;
};
inline constexpr kit::ByNumber<ItemRange, kLastClothPage> kClothPages{{{1, 3}, {4, 6}, {7, 9}, {10, 10}}};

// Hat and bag fly copies wait in the opening column, five to a column.
inline constexpr float kFlyHomeX = 925;
inline constexpr std::array<float, 5> kFlyHomeY{535, 445, 355, 260, 165};
inline constexpr float kFlyWaitingScale = 0.3f;

// Putting an item on: where the copy flies and which burst follows.
struct Dressing {
    Vec2 flightTarget;  // only for the flying categories
    std::string_view particles;
    Vec2 particlePlace;
};
inline constexpr PerCategory<Dressing> kDressing{{
    {{487, 564}, "Capfinal.plist", {485, 560}},
    {{505, 332}, "dressupdress.plist", {505, 285}},
    {{}, "dressupglass.plist", {508, 465}},
    {{392.198334f, 267.192444f}, "hiddenobject.plist", {397.190125f, 264.197388f}},
    {{}, "Shoes_Background.plist", {498, 57}},
}};
inline constexpr float kClothParticleDuration = 0.5f;

// ---- state values (the numbers are the game's own)
// iconReady: whether the icons take a tap, or an opening is under way
enum class IconState { Ready = 1, Opening = 2 };
static_assert(static_cast<int>(IconState::Ready) == 1);
static_assert(static_cast<int>(IconState::Opening) == 2);
// panelState entries
enum class Wardrobe { Closed = 1, Open = 2 };
static_assert(static_cast<int>(Wardrobe::Closed) == 1);
static_assert(static_cast<int>(Wardrobe::Open) == 2);
// pageReady: whether a cloth page turn may start, or one is running
enum class PageTurn { Ready = 1, Turning = 2 };
static_assert(static_cast<int>(PageTurn::Ready) == 1);
static_assert(static_cast<int>(PageTurn::Turning) == 2);
// itemBusy: free, or a chosen item is being put on
enum class ItemState { Free = 0, GoingOn = 1 };
static_assert(static_cast<int>(ItemState::Free) == 0);
static_assert(static_cast<int>(ItemState::GoingOn) == 1);

// The play state (the game's names).
struct PlayState {
    IconState iconReady = IconState::Ready;
    ItemState itemBusy = ItemState::Free;
    int currentCategory = 0;  // category of the thumbnail touched last
    PerCategory<Wardrobe> panelState{Wardrobe::Closed, Wardrobe::Closed, Wardrobe::Closed, Wardrobe::Closed,
                                     Wardrobe::Closed};
    int clothPage = 1;  // 1 to 4
    PageTurn pageReady = PageTurn::Ready;
    PerCategory<int> selectedItem{1, 1, 1, 1, 1};
    int popupButtonTag = 0;
};

// Timings, in seconds.
namespace timing {
inline constexpr float kIconFirstDelay = 0.8f;
inline constexpr float kIconDelayStep = 0.2f;
inline constexpr float kIconFlight = 0.5f;
inline constexpr float kIconBounceStep = 0.2f;
inline constexpr float kPanelSlide = 0.5f;
inline constexpr float kThumbnailSlide = 1.0f;
inline constexpr float kDownButtonDelay = 0.5f;
inline constexpr float kDownButtonSlide = 0.5f;
inline constexpr float kPageSlide = 1.0f;
inline constexpr float kClothTurn = 0.8f;
inline constexpr float kButtonLeave = 0.1f;
inline constexpr float kItemFlight = 1.0f;
}  // namespace timing

}  // namespace dressup
