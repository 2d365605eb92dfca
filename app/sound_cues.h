// The sounds every screen shares: click cues, the background music block and
// the praise words.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace app {

namespace sounds {
inline constexpr std::string_view kButtonPress = "button_press.mp3";     // navigation and menu buttons
inline constexpr std::string_view kButtonTapNew = "button_tap_new.mp3";  // opening or answering a popup
inline constexpr std::string_view kItemChoose = "itemchoose.mp3";        // the main menu's play button
inline constexpr std::string_view kGeneralClick = "general_click.mp3";   // picking an item in a panel
inline constexpr std::string_view kToolFlyIn = "tool_fly_in.mp3";
inline constexpr std::string_view kToolBackToPlace = "tool_back_to_place.mp3";
inline constexpr std::string_view kColoringSelected = "coloring_selected.mp3";  // an item applied
inline constexpr std::string_view kBackgroundMusic = "background2_2final.mp3";
}  // namespace sounds

inline constexpr std::array<std::string_view, 13> kPraiseSounds = {
    "wonderful.mp3", "cool.mp3",   "nice.mp3",    "Vary_Good.mp3", "wow.mp3",    "Fantastic.mp3", "beautiful.mp3",
    "Excellent.mp3", "owsome.mp3", "Amazing.mp3", "perfect.mp3",   "pretty.mp3", "Well_Done.mp3"};

// A one-shot effect as the game always asks for it: no loop, pitch 1, pan 0, gain 1.
void playEffect(std::string_view file);
// A looping effect (tools at work); it ends when the effects are stopped.
void playLoopingEffect(std::string_view file);

// The music start block: when no background music plays, start it looping
// and set the music volume to 0.5 and the effects volume to 1.2.
void startBackgroundMusicIfSilent();

// Which praise word comes next: a random number modulo 13; no memory of the
// last pick.
std::size_t pickPraiseIndex();
void playPraise();

// The praise picker every praising activity exposes as its own member.
class PraisePicker {
public:
    void rendomsound() { playPraise(); }

protected:
    ~PraisePicker() = default;
};

}  // namespace app
