// The asset groups (sections of the asset manifest, by their short titles)
// a screen needs before it opens. Where the files sit on disk all have
// arrived at start; the web page brings them after its first frame.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace kit {
struct ActivityRow;
}

namespace screens {

// The pictures of the waiting bar itself: the splash's, there before the first frame.
inline constexpr std::string_view kWaitingBarGroup = "Splash";
inline constexpr std::string_view kMainMenuGroup = "Main menu";
inline constexpr std::string_view kTileScreensGroup = "Tile screens";
// Beside its own group, what every activity uses: its navigation panel, the
// video unlock popup, the pictures several activities share, the praise
// words and effects, and the tile screens its panel opens.
inline constexpr std::array<std::string_view, 5> kEveryActivityGroups = {
    "Navigation panel", "Video unlock popup", "Shared by several activities", "Music and effects", kTileScreensGroup};

// Everything activity `row` needs.
std::vector<std::string_view> activityGroups(const kit::ActivityRow& row);

}  // namespace screens
