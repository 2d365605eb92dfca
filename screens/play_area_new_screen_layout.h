// The level picker's plain data: pictures, design places (through the
// orientation factors), the tile grid and its slots, the scroll handle, the
// icon ad.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "screens/tile_scroll.h"

namespace play_area_new_screen_layout {

using engine::Vec2;

inline constexpr std::string_view kBackground = "level_screen_bg_new.png";
inline constexpr std::string_view kPopup = "holiday_new_play_popup.png";
inline constexpr Vec2 kCentre{512, 384};
inline constexpr std::string_view kScrollLine = "holiday_scroll_line.png";
inline constexpr Vec2 kScrollLineAt{965, 368};
inline constexpr std::string_view kScrollHandle = "holiday_button.png";
inline constexpr float kScrollHandleX = 965;
inline constexpr screens::HandleTravel kHandle{508, 5, 229, 230, 508, 507};
inline constexpr std::string_view kClose = "holiday_close.png";
inline constexpr Vec2 kCloseAt{879, 634};
inline constexpr std::string_view kMoreGames = "holiday_more.png";
inline constexpr Vec2 kMoreGamesAt{72, 695};
inline constexpr float kMoreGamesBusy = 1;

// The grid: three columns, three rows; the bottom row holds only slot 4, at the left.
inline constexpr engine::Size kView{964, 500};
inline constexpr engine::Size kInner{552, 902};
inline constexpr Vec2 kGridAt{512, 380};
inline constexpr float kColumnStep = 230;
inline constexpr float kTopRowY = 752;
inline constexpr float kMiddleRowY = 514;
inline constexpr float kBottomRowY = 276;
inline constexpr float kTileNewTagX = 60;  // times fx, then kTileNewTagNudge
inline constexpr float kTileNewTagY = 178.18f;
inline constexpr Vec2 kTileNewTagNudge{-8, 25};
inline constexpr float kTileNewTagScale = 0.85f;

// The icon ad: its frame waits far off to the right until an ad is loaded,
// then stands at kIconAdFrame and pulses; the ad itself goes to kIconAd.
inline constexpr std::string_view kIconAdFramePicture = "ad_framenew.png";
inline constexpr Vec2 kIconAdFrameWaiting{700000, 89};
inline constexpr float kIconAdFrameScale = 0.9f;
inline constexpr int kIconAdFrameZ = 10;
inline constexpr float kIconAdFramePulse = 0.3f;
inline constexpr float kIconAdFrameSmall = 0.85f;
inline constexpr float kIconAdFrameRest = 0.5f;
inline constexpr Vec2 kIconAdFrame{80, 99};
inline constexpr Vec2 kIconAd{80, 114};
inline constexpr float kIconAdSize = 95;

}  // namespace play_area_new_screen_layout
