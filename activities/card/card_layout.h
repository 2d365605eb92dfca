// The card making screen's plain data: where every node goes, which pictures
// and bursts each category uses, and how the thumbnail rows split into pages.
// Positions are design points; the screen multiplies them by its factors.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "kit/numbered.h"
#include "kit/sprites.h"

namespace card_layout {

// Category numbers; they also name the saved unlock keys.
inline constexpr int kPaper = 1;
inline constexpr int kFrame = 2;
inline constexpr int kPhoto = 3;
inline constexpr int kClipArt = 4;
inline constexpr int kText = 5;
inline constexpr int kFlowers = 6;
inline constexpr int kCategoryCount = 6;

inline constexpr int kRowItems = 10;
inline constexpr int kPhotoItems = 4;
// Items 1 and 2 of every row are always free.
inline constexpr int kFreeItems = 2;

struct Page {
    int first;  // item numbers, 1-based, inclusive
    int last;
};

struct Burst {
    std::string_view file;
    engine::Vec2 at;
    float scale;  // times the screen's factors
};

// The five ten-item rows, in the order their badges, page buttons and locks
// are gone through: paper, frame, clip art, text, flowers.
inline constexpr int kRowCount = 5;
inline constexpr int kPaperRow = 0;
inline constexpr std::array<int, kRowCount> kRowCategory = {kPaper, kFrame, kClipArt, kText, kFlowers};

// The row of a category, or -1 for the photos (and anything else).
constexpr int rowOf(int category) {
    for (int row = 0; row < kRowCount; ++row) {
        if (kRowCategory[row] == category) return row;
    }
    return -1;
}

// Frame, clip art, text and flowers turn through three pages; their entry in
// the screen's rowPage is the row index minus one.
constexpr int rowPageIndex(int row) { return row - 1; }

struct RowLayout {
    std::string_view thumbnail;                    // "%d": the item number
    kit::ByNumber<engine::Vec2, kRowItems> slots;  // by item number
    int pageCount;
    std::array<Page, 3> pages;
};

inline constexpr std::array<Page, 3> kPaperPages = {Page{1, 5}, Page{6, 10}, Page{0, -1}};
inline constexpr std::array<Page, 3> kThreePages = {Page{1, 4}, Page{5, 8}, Page{9, 10}};

inline constexpr std::array<RowLayout, kRowCount> kRows = {{
    {"card_making_view_card_paper_thumb_%d.png",
     {{{234, 80}, {330, 80}, {420, 80}, {510, 80}, {610, 80}, {234, 80}, {330, 80}, {420, 80}, {510, 80}, {610, 80}}},
     2,
     kPaperPages},
    {"card_making_view_card_frame_thumb_%d.png",
     {{{233, 75}, {356, 75}, {490, 80}, {610, 80}, {234, 75}, {347, 80}, {461, 80}, {600, 80}, {253, 80}, {365, 80}}},
     3,
     kThreePages},
    {"card_making_view_card_clipart_thumb_%d.png",
     {{{262, 80}, {385, 80}, {492, 80}, {600, 80}, {250, 80}, {347, 80}, {461, 80}, {573, 80}, {257, 80}, {358, 80}}},
     3,
     kThreePages},
    // All ten text thumbnails show the first picture.
    {"card_making_view_card_text_thumb_1.png",
     {{{257, 85}, {380, 85}, {494, 85}, {600, 85}, {250, 85}, {360, 85}, {476, 85}, {588, 85}, {250, 85}, {360, 85}}},
     3,
     kThreePages},
    {"card_making_view_card_flowers_thumb_%d.png",
     {{{233, 80}, {356, 80}, {495, 80}, {610, 80}, {234, 80}, {347, 80}, {461, 80}, {600, 80}, {253, 80}, {365, 85}}},
     3,
     kThreePages},
}};

inline std::string thumbnailPicture(int row, int item) { return kit::numberedName(kRows[row].thumbnail, item); }

// Thumbnails are added item by item in this row order; the photos follow.
inline constexpr std::array<int, kRowCount> kCreationOrder = {kClipArt, kFlowers, kFrame, kPaper, kText};

inline constexpr std::string_view kPhotoThumbnail = "photo_%d.png";
inline constexpr kit::ByNumber<engine::Vec2, kPhotoItems> kPhotoSlots = {{{237, 81}, {367, 81}, {502, 83}, {605, 85}}};
// Photos 3 and 4 stand a little smaller.
inline constexpr kit::ByNumber<float, kPhotoItems> kPhotoScale = {1.0f, 1.0f, 0.9f, 0.9f};

// What a chosen item puts on the card.
inline constexpr std::string_view kCardPaper = "card_making_view_card_paper_%d.png";
inline constexpr std::string_view kCardFrame = "card_making_view_card_frame_%d.png";
inline constexpr std::string_view kCardFrameBack = "card_making_view_card_frame_%d_back.png";
inline constexpr std::string_view kCardClipArt = "card_making_view_card_clipart_%d.png";
inline constexpr std::string_view kCardText = "card_making_view_card_text_%d.png";
inline constexpr std::string_view kCardFlowers = "card_making_view_card_flowers_%d.png";
// The photo drawn for the frame chosen last: frame number, then photo number.
inline constexpr std::string_view kFramePhoto = "frame_%d_photo_%d.png";

inline constexpr Burst kPaperBurst = {"Capfinal.plist", {414, 372}, 2};
inline constexpr Burst kFrameBurst = {"frameparicle.plist", {577, 458}, 1};
inline constexpr Burst kPhotoBurst = {"photosframe.plist", {577, 458}, 1};
inline constexpr Burst kClipArtBurst = {"clipartpart.plist", {381, 274}, 1};
inline constexpr Burst kFlowersBurst = {"flowerpartilce.plist", {315, 436}, 1};
inline constexpr int kBurstZ = 10;

// Stickers appear here and jump back here when dropped off the card (not
// multiplied by the factors).
inline constexpr engine::Vec2 kStickerHome = {410, 267};

// Fixed sprites.
inline constexpr engine::Vec2 kScreenCentre = {512, 384};
inline constexpr engine::Vec2 kTableCardAt = {605, 375};
inline constexpr engine::Vec2 kGirlAt = {950, 302};
inline constexpr engine::Vec2 kGirlGone = {1200, 302};
inline constexpr engine::Vec2 kClosedCardAt = {470, 3500};
inline constexpr engine::Vec2 kClosedCardDropped = {470, 364};
inline constexpr engine::Vec2 kOpenCardAt = {420, 392};
inline constexpr engine::Vec2 kPanelParked = {425, -300};
inline constexpr engine::Vec2 kPanelShown = {425, 85};
inline constexpr float kPanelWiden = 1.1f;
inline constexpr engine::Vec2 kCardFlowersAt = {431, 392};
inline constexpr engine::Vec2 kCardTextAt = {264, 388};
inline constexpr engine::Vec2 kFrameAt = {576, 452};
inline constexpr engine::Vec2 kCaptionAt = {575, 271};

// The opening steps, kept in the table card's opacity.
inline constexpr int kOpacityOnTable = 255;
inline constexpr int kOpacityDropped = 245;
inline constexpr int kOpacityOpen = 240;
inline constexpr int kOpacityTableThreshold = 250;

// Category icons, by category number - 1.
struct IconLayout {
    std::string_view picture;
    float y;
    float delay;  // before flying in, once the card is open
};
inline constexpr float kIconWaitingX = 1200;
inline constexpr float kIconShownX = 940;
inline constexpr kit::ByNumber<IconLayout, kCategoryCount> kIcons = {{
    {"paper_i_con.png", 590, 1.0f},
    {"frame_i_con.png", 490, 1.2f},
    {"photo_i_con.png", 390, 1.4f},
    {"clip_art_i_con.png", 290, 1.6f},
    {"text_i_con.png", 190, 1.8f},
    {"flowers_i_con.png", 90, 2.0f},
}};

inline constexpr std::string_view kNextPagePicture = "dress_up_view_panel_down_button.png";
inline constexpr std::string_view kPreviousPagePicture = "dress_up_view_panel_up_button.png";
inline constexpr engine::Vec2 kNextPageAt = {695, 82};
inline constexpr engine::Vec2 kPreviousPageAt = {146, 82};
inline constexpr float kPageButtonRotation = -90;

inline constexpr std::string_view kHandPicture = "hand_pointer (1).png";
inline constexpr engine::Vec2 kHand1At = {633, 438};
inline constexpr engine::Vec2 kHand2At = {697, 322};
inline constexpr engine::Vec2 kHand2Out = {685, 322};

// Timings, in seconds.
inline constexpr float kGrowTime = 1.0f;
inline constexpr float kPageTurnGuard = 1.1f;
inline constexpr float kMoveTime = 0.5f;
inline constexpr float kHand2Delay = 1.0f;
inline constexpr float kSquashStep = 0.2f;

// ---- state values (the numbers are the game's own)
// touchGuard: on while a category switch or a page turn runs
enum class Guard { Off = 0, On = 100 };
static_assert(static_cast<int>(Guard::Off) == 0);
static_assert(static_cast<int>(Guard::On) == 100);
// switching, pageTurning, dragging
enum class Flag { Clear = 0, Set = 1 };
static_assert(static_cast<int>(Flag::Clear) == 0);
static_assert(static_cast<int>(Flag::Set) == 1);

// The play state (the game's names).
struct PlayState {
    Guard touchGuard = Guard::Off;
    Flag switching = Flag::Clear;    // set from a category tap until iconman
    Flag pageTurning = Flag::Clear;  // set from a three-page turn until nextbackmange
    std::array<int, 4> rowPage{};    // page index 0..2 of the frame, clip art, text and flowers rows
    int frameNumber = 1;             // frame chosen last: picks the photo pictures
    int currentCategory = 0;         // category of the thumbnail touched last
    int popupButtonTag = 0;
    int stickerCount = 0;  // sticker n has tag n
    int dragTag = 0;
    Flag dragging = Flag::Clear;
};

}  // namespace card_layout
