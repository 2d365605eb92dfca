// The dress-up activity's plain data: categories, picture patterns, the places
// nodes start at and move to, the flights and particle bursts, and timings.
// Everything is in design points; the screen multiplies by its factors.
#pragma once

#include <array>
#include <string_view>

namespace dressup {

// Category numbers index every per-category array (slot 0 unused); item
// numbers 1 to 10 index the per-item arrays the same way.
inline constexpr int kHat = 1;
inline constexpr int kCloth = 2;
inline constexpr int kGoggles = 3;
inline constexpr int kBag = 4;
inline constexpr int kShoes = 5;
inline constexpr int kFirstCategory = kHat;
inline constexpr int kLastCategory = kShoes;
inline constexpr int kCategorySlots = kLastCategory + 1;
inline constexpr int kFirstItem = 1;
inline constexpr int kLastItem = 10;
inline constexpr int kItemSlots = kLastItem + 1;
// Items 1 and 2 of every category are never locked.
inline constexpr int kLastFreeItem = 2;

constexpr bool isCategory(int c) {
    return c >= kFirstCategory && c <= kLastCategory;
}

// Places are kept in double precision: some are multiplied by the scale
// factors that way.
struct Place {
    double x = 0;
    double y = 0;
};

inline constexpr std::string_view kBackground = "dress_up_view_bg.png";
inline constexpr std::string_view kIconPattern = "dress_up_view_icon_%d.png";
inline constexpr std::string_view kGirlShadow = "dress_up_view_girl_shadow.png";
inline constexpr std::string_view kGirl = "dress_up_view_girl.png";
inline constexpr std::string_view kNecklace = "dress_up_view_girl_neckles.png";
inline constexpr std::string_view kPanel = "dress_up_view_panel.png";
inline constexpr std::string_view kDownButton = "dress_up_view_panel_down_button.png";
inline constexpr std::string_view kUpButton = "dress_up_view_panel_up_button.png";
inline constexpr std::string_view kVideoBadge = "video_button.png";

inline constexpr Place kScreenCentre{512, 384};
inline constexpr Place kGirlPlace{507, 331};
inline constexpr Place kNecklacePlace{507.00946, 330.088989};

// What a category wears and shows in the wardrobe.
struct CategoryLook {
    std::string_view wornPattern;
    std::string_view thumbPattern;
    Place wornPlace;
    int firstWorn;     // the item worn when the scene opens
    bool wornAtStart;  // goggles are hidden until chosen
    double iconY;
    double thumbParkedY;  // thumbnails wait off screen at x 1200 and this y
};

// clang-format off
inline constexpr std::array<CategoryLook, kCategorySlots> kLooks{{
    {},
    {"dress_up_view_hat_%d.png", "dress_up_view_hat_thumb_%d.png",
     {487, 564}, 9, true, 585, 355},
    {"dress_up_view_cloth_%d.png", "dress_up_view_cloth_thumb_%d.png",
     {505, 332}, 2, true, 470, 340},
    {"dress_up_view_goggles_%d.png", "dress_up_view_goggles_thumb_%d.png",
     {503, 457}, 1, false, 355, 355},
    {"dress_up_view_bag_%d.png", "dress_up_view_bag_thumb_%d.png",
     {392.198334, 267.192444}, 5, true, 240, 355},
    {"dress_up_view_shuze_%d.png", "dress_up_view_shuze_thumb_%d.png",
     {498, 49.55}, 10, true, 125, 355},
}};
// clang-format on

// The order in which set-up adds the thumbnails (it decides the draw order).
inline constexpr std::array<int, 5> kThumbnailAddOrder{kHat, kGoggles, kBag, kShoes, kCloth};
// The order in which the touch-down table tests the thumbnails.
inline constexpr std::array<int, 5> kThumbnailTestOrder{kHat, kCloth, kBag, kGoggles, kShoes};
// Categories whose choice flies a copy over to the girl; set-up adds the
// copies item by item in this order.
inline constexpr std::array<int, 3> kFlyingCategories{kCloth, kBag, kHat};
constexpr bool fliesCopy(int c) {
    return c == kHat || c == kCloth || c == kBag;
}

// Icons fly in from the left edge.
inline constexpr double kIconStartX = -300;
inline constexpr double kIconX = 90;

// Panel and page buttons: off screen right until a category opens.
inline constexpr double kParkedX = 1200;
inline constexpr Place kPanelParked{1200, 345};
inline constexpr Place kPanelOpen{930, 345};
inline constexpr Place kDownParked{1200, 66};
inline constexpr Place kDownShown{934, 66};
inline constexpr Place kUpParked{1200, 630};
inline constexpr Place kUpShown{934, 630};

// A column of five thumbnail slots: one x per category, one y per slot.
struct Row {
    std::array<double, kCategorySlots> x;
    std::array<double, 5> y;
};
// Items 1-5 on opening, items 6-10 on the down page, items 1-5 back on the up page.
inline constexpr Row kOpeningRow{{0, 925, 0, 928, 928, 928}, {535, 445, 355, 260, 165}};
inline constexpr Row kDownRow{{0, 915, 0, 928, 928, 928}, {535, 435, 330, 218, 125}};
inline constexpr Row kUpRow{{0, 915, 0, 928, 928, 928}, {540, 460, 340, 238, 125}};

// Cloth thumbnails have one fixed slot each, on four pages; their fly copies
// wait at the same places.
// clang-format off
inline constexpr std::array<Place, kItemSlots> kClothSlots{{
    {},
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
inline constexpr std::array<ItemRange, kLastClothPage + 1> kClothPages{
    {{}, {1, 3}, {4, 6}, {7, 9}, {10, 10}}};

// Hat and bag fly copies wait in the opening column, five to a column.
inline constexpr double kFlyHomeX = 925;
inline constexpr std::array<double, 5> kFlyHomeY{535, 445, 355, 260, 165};
inline constexpr float kFlyWaitingScale = 0.3f;

// Putting an item on: where the copy flies and which burst follows.
struct Dressing {
    Place flightTarget;  // only for the flying categories
    std::string_view particles;
    Place particlePlace;
};
inline constexpr std::array<Dressing, kCategorySlots> kDressing{{
    {},
    {{487, 564}, "Capfinal.plist", {485, 560}},
    {{505, 332}, "dressupdress.plist", {505, 285}},
    {{}, "dressupglass.plist", {508, 465}},
    {{392.198334, 267.192444}, "hiddenobject.plist", {397.190125, 264.197388}},
    {{}, "Shoes_Background.plist", {498, 57}},
}};
inline constexpr float kClothParticleDuration = 0.5f;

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
