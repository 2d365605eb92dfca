// The player's hands, from the window's input mapping into the game session
// (the desktop window's and the web page's).
#pragma once

#include "platform/window/window_input.h"

namespace holiday {

class GameSession;

class SessionInput final : public InputSink {
public:
    explicit SessionInput(GameSession& session) : session_(session) {}
    void touch(engine::TouchPhase phase, engine::Vec2 designPoint) override;
    void key(engine::KeyCode key, bool pressed) override;
    void scroll(engine::Vec2 designPoint, float notches) override;
    void enterBackground() override;
    void enterForeground() override;

private:
    GameSession& session_;
};

}  // namespace holiday
