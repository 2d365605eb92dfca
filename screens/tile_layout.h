// The shared activity tiles' plain data: the tile and NEW tag pictures, and
// the tile column that the loader and the exit popup show at the right.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"

namespace tile_layout {

inline constexpr std::string_view kTilePattern = "holiday_new_level_%d.png";
inline constexpr std::array<std::string_view, 3> kNewTagFrames{"NewTag_1.png", "NewTag_2.png", "NewTag_3.png"};
inline constexpr float kNewTagFrameDelay = 0.16f;

// The scroll views the tiles live in: vertical, anchored at their centre.
inline constexpr engine::Vec2 kViewAnchor{0.5f, 0.5f};

// The column: its view over its content, where it stands (through the
// orientation factors) and how it is scaled, its slots from the top down.
inline constexpr engine::Size kColumnView{257, 900};
inline constexpr engine::Size kColumnInner{246, 2460};
inline constexpr engine::Vec2 kColumnAt{895, 384};
inline constexpr float kColumnScale = 0.9f;
inline constexpr float kColumnTopSlot = 2160;
inline constexpr float kColumnSlotStep = 280;
inline constexpr float kColumnTileScale = 1.05f;
inline constexpr engine::Vec2 kColumnNewTagAt{62, 218};  // in the tile's own coordinates
inline constexpr float kColumnNewTagScale = 1;

}  // namespace tile_layout
