#pragma once

namespace engine {

// Keys the game and the desktop window care about. The phone's back key and
// Escape both count as the back key.
enum class KeyCode { Unknown, Back, Escape, Backspace, Enter, Space, F11, F12 };

}  // namespace engine
