#include "platform/window/session_input.h"

#include "platform/headless/game_session.h"
#include "platform/window/sdl_mixer_backend.h"

namespace holiday {

void SessionInput::touch(engine::TouchPhase phase, engine::Vec2 designPoint) { session_.touch(phase, designPoint); }

// Press and release reach the game apart, as the player makes them.
void SessionInput::key(engine::KeyCode key, bool pressed) { session_.key(key, pressed); }

void SessionInput::scroll(engine::Vec2 designPoint, float notches) { session_.scroll(designPoint, notches); }

// In the background the sound holds still below the game, whose own
// background rules stay as they are.
void SessionInput::enterBackground() {
    SdlMixerBackend::holdOutput();
    session_.enterBackground();
}

void SessionInput::enterForeground() {
    session_.enterForeground();
    SdlMixerBackend::releaseOutput();
}

}  // namespace holiday
