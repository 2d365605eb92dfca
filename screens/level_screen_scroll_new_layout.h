// The level list's plain data: pictures, design places (through the
// orientation factors), the tile view and its slots, the scroll handle.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"
#include "screens/tile_scroll.h"

namespace level_screen_scroll_new_layout {

using engine::Vec2;

inline constexpr std::string_view kBackground = "level_screen_bg_new.png";
inline constexpr Vec2 kBackgroundAt{512, 384};
inline constexpr std::string_view kFrame = "holiday_new_pop-up.png";
inline constexpr Vec2 kFrameAt{730, 320};
inline constexpr std::string_view kScrollLine = "holiday_scroll_line.png";
inline constexpr Vec2 kScrollLineAt{1005, 335};
inline constexpr std::string_view kScrollHandle = "holiday_button.png";
inline constexpr float kScrollHandleX = 1005;
inline constexpr screens::HandleTravel kHandle{476, 3, 194, 193, 477, 476};

inline constexpr engine::Size kView{645, 821};
inline constexpr engine::Size kInner{650, 1264};
inline constexpr Vec2 kViewAt{700, 270};
inline constexpr screens::TileStyle kTileStyle{1, {49, 208}, 0.8f};
// Two columns either side of the view's middle, rows from the top down.
inline constexpr float kLeftOfMiddle = 95;
inline constexpr float kRightOfMiddle = 155;
inline constexpr std::array<float, 4> kRowYs{1134, 873, 612, 351};
// It opens at the bottom of the list and glides up to tiles 1 and 2.
inline constexpr float kGlideDelay = 0.3f;
inline constexpr float kGlide = 1.0f;

}  // namespace level_screen_scroll_new_layout
