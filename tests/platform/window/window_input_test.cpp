// The window's events as the game receives them.
#include <gtest/gtest.h>

#include <functional>
#include <variant>
#include <vector>

#include "platform/window/window_input.h"
#include "tests/support/engine_fixture.h"

namespace holiday {
namespace {

// Feeds hand-built SDL events to a WindowInput and checks what comes out on both sides: the
// touches, keys and life-cycle calls recorded by a sink, and the WindowAction returned to the
// window. The builders fill in the fields a case needs, `send` passes the event on with a window
// scale and a flag for whether the game takes input, and the case then reads the sink's vectors.
// WindowInput remembers a held button, a pressed key and the minimised state between events, so
// the order of the `send` calls matters.
struct Touched {
    engine::TouchPhase phase;
    engine::Vec2 at;
};
struct Keyed {
    engine::KeyCode key;
    bool pressed;
    bool operator==(const Keyed&) const = default;
};
enum class Life { Background, Foreground };

class RecordingSink final : public InputSink {
public:
    void touch(engine::TouchPhase phase, engine::Vec2 designPoint) override { touches.push_back({phase, designPoint}); }
    void key(engine::KeyCode key, bool pressed) override { keys.push_back({key, pressed}); }
    void scroll(engine::Vec2 designPoint, float notches) override { scrolls.push_back({designPoint, notches}); }
    void enterBackground() override { life.push_back(Life::Background); }
    void enterForeground() override { life.push_back(Life::Foreground); }
    std::vector<Touched> touches;
    std::vector<Keyed> keys;
    std::vector<std::pair<engine::Vec2, float>> scrolls;
    std::vector<Life> life;
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Moving with the left button held, unless told otherwise.
SDL_Event mouseMotion(int x, int y, Uint32 buttons = SDL_BUTTON_LMASK) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = buttons;
    return e;
}

SDL_Event wheelEvent(int x, int y, float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

// A 1280 x 720 device frame: the design screen is stretched over it.
class WindowInputTest : public ::testing::Test {
protected:
    // The scale multiplies window units into device pixels; the defaults stand for an unscaled
    // window while the game takes input.
    WindowAction send(const SDL_Event& e, engine::Vec2 scale = {1, 1}, bool gameInput = true) {
        return input.handle(e, scale, gameInput);
    }
    testing_support::EngineHarness harness{{1280, 720}};
    // Declared before `input`, which is constructed with it: members are destroyed in reverse
    // order, so the sink outlives the object that calls it.
    RecordingSink sink;
    WindowInput input{sink};
};

TEST_F(WindowInputTest, TheLeftButtonIsTheSingleTouchInDesignPoints) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    send(mouseMotion(1280, 720));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));  // a second press while held: ignored
    send(mouseButton(SDL_MOUSEBUTTONUP, 0, 0));
    send(mouseMotion(5, 5, 0));  // moving with no button: nothing
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    ASSERT_EQ(sink.touches.size(), 3u);
    EXPECT_EQ(sink.touches[0].phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(sink.touches[0].at.x, 512);
    EXPECT_FLOAT_EQ(sink.touches[0].at.y, 384);
    EXPECT_EQ(sink.touches[1].phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(sink.touches[1].at.x, 1024);
    EXPECT_FLOAT_EQ(sink.touches[1].at.y, 0);
    EXPECT_EQ(sink.touches[2].phase, engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(sink.touches[2].at.y, 768);
    EXPECT_FALSE(input.isTouching());
}

TEST_F(WindowInputTest, TheWheelScrollsAtThePointerInDesignPoints) {
    send(wheelEvent(320, 180, 1), {2, 2});
    send(wheelEvent(640, 360, 0.5f, SDL_MOUSEWHEEL_FLIPPED));  // "natural" scrolling: the other way round
    send(wheelEvent(640, 360, 3), {1, 1}, false);              // a script or a video holds the game
    ASSERT_EQ(sink.scrolls.size(), 2u);
    EXPECT_FLOAT_EQ(sink.scrolls[0].first.x, 512);
    EXPECT_FLOAT_EQ(sink.scrolls[0].first.y, 384);
    EXPECT_FLOAT_EQ(sink.scrolls[0].second, 1);
    EXPECT_FLOAT_EQ(sink.scrolls[1].second, -0.5f);
    EXPECT_TRUE(sink.touches.empty());
}

TEST_F(WindowInputTest, WindowUnitsBecomePixelsOnAScaledWindow) {
    // Twice (320, 180) is pixel (640, 360), the middle of the frame, which is design point (512,
    // 384).
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 180), {2, 2});
    ASSERT_EQ(sink.touches.size(), 1u);
    EXPECT_FLOAT_EQ(sink.touches[0].at.x, 512);
    EXPECT_FLOAT_EQ(sink.touches[0].at.y, 384);
}

TEST_F(WindowInputTest, ATouchIsCancelledWhenTheGameLosesTheHand) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"focus lost", [this] { send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)); }},
        {"minimised", [this] { send(windowEvent(SDL_WINDOWEVENT_MINIMIZED)); }},
        {"video started",
         [this] {
             send(mouseMotion(100, 100), {1, 1}, false);
         }},
        // The button went up where the window did not hear it.
        {"button found up", [this] { send(mouseMotion(700, 400, 0)); }},
    };
    for (const Case& c : cases) {
        sink.touches.clear();
        send(windowEvent(SDL_WINDOWEVENT_RESTORED));
        send(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
        c.interrupt();
        send(mouseButton(SDL_MOUSEBUTTONUP, 700, 400));
        ASSERT_EQ(sink.touches.size(), 2u) << c.name;
        EXPECT_EQ(sink.touches[1].phase, engine::TouchPhase::Cancelled) << c.name;
        EXPECT_FLOAT_EQ(sink.touches[1].at.x, 512) << c.name;
    }
    // While the game does not take input, presses do not reach it.
    sink.touches.clear();
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), {1, 1}, false);
    EXPECT_TRUE(sink.touches.empty());
}

// Beyond the window's edges the finger has left the screen: the game keeps
// the last point it saw, the finger may come back, and a release out there
// cuts the touch off at that point.
TEST_F(WindowInputTest, BeyondTheWindowTheTouchWaitsAndAReleaseThereCancelsIt) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    send(mouseMotion(1000, 500));
    send(mouseMotion(1400, 500));  // out past the right edge
    send(mouseMotion(-20, 100));
    send(mouseMotion(1100, 600));  // back in
    send(mouseMotion(1100, 900));  // out below
    send(mouseButton(SDL_MOUSEBUTTONUP, 1100, 900));
    ASSERT_EQ(sink.touches.size(), 4u);
    EXPECT_EQ(sink.touches[1].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(sink.touches[2].phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(sink.touches[2].at.x, 880);  // 1100 of 1280
    EXPECT_EQ(sink.touches[3].phase, engine::TouchPhase::Cancelled);
    EXPECT_FLOAT_EQ(sink.touches[3].at.x, 880);
    EXPECT_FLOAT_EQ(sink.touches[3].at.y, 128);  // 600 of 720, from the top
    EXPECT_FALSE(input.isTouching());
    // The next press is a fresh touch.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_EQ(sink.touches.back().phase, engine::TouchPhase::Began);
}

// Minimised (or left) with the button held and released out there, SDL
// never hears the release and drops the next press as no change: that press
// still begins a touch, found from its move or its release.
TEST_F(WindowInputTest, AfterAReleaseSdlMissedTheNextPressStillTouches) {
    bool buttonDown = false;
    WindowInput away{sink, [&buttonDown] { return buttonDown; }};
    const auto sendAway = [&away](const SDL_Event& e) { away.handle(e, {1, 1}, true); };
    const struct {
        const char* name;
        Uint8 leaving;
        Uint8 coming_back;
    } ways[] = {{"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}};
    for (const auto& way : ways) {
        // A tap: the press is dropped, the release comes.
        sink.touches.clear();
        sendAway(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
        sendAway(windowEvent(way.leaving));
        buttonDown = false;
        sendAway(windowEvent(way.coming_back));
        sendAway(mouseButton(SDL_MOUSEBUTTONUP, 320, 180));
        ASSERT_EQ(sink.touches.size(), 4u) << way.name;
        EXPECT_EQ(sink.touches[2].phase, engine::TouchPhase::Began) << way.name;
        EXPECT_FLOAT_EQ(sink.touches[2].at.x, 256) << way.name;
        EXPECT_EQ(sink.touches[3].phase, engine::TouchPhase::Ended) << way.name;
        EXPECT_FALSE(away.isTouching()) << way.name;
        // SDL is right again: the next press comes as usual, once.
        sendAway(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
        sendAway(mouseButton(SDL_MOUSEBUTTONUP, 640, 360));
        EXPECT_EQ(sink.touches.size(), 6u) << way.name;
    }
    // A drag: the press is dropped, its moves show the button held.
    sink.touches.clear();
    sendAway(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    sendAway(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    buttonDown = false;
    sendAway(windowEvent(SDL_WINDOWEVENT_RESTORED));
    sendAway(mouseMotion(100, 100));  // SDL's record says held; the display says not
    EXPECT_EQ(sink.touches.size(), 2u);
    buttonDown = true;
    sendAway(mouseMotion(110, 100));
    sendAway(mouseMotion(120, 100));
    sendAway(mouseButton(SDL_MOUSEBUTTONUP, 130, 100));
    ASSERT_EQ(sink.touches.size(), 5u);
    EXPECT_EQ(sink.touches[2].phase, engine::TouchPhase::Began);
    EXPECT_EQ(sink.touches[3].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(sink.touches[4].phase, engine::TouchPhase::Ended);
    // Released inside the window after all: SDL heard it, nothing is found.
    sink.touches.clear();
    sendAway(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    sendAway(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    buttonDown = true;
    sendAway(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    sendAway(mouseButton(SDL_MOUSEBUTTONUP, 640, 360));
    EXPECT_EQ(sink.touches.size(), 2u);
}

TEST_F(WindowInputTest, EscapeAndBackspaceAreTheBackKeyPressedAndReleased) {
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat
    send(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    send(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    send(keyEvent(SDL_KEYUP, SDLK_BACKSPACE));
    send(keyEvent(SDL_KEYUP, SDLK_a));
    const std::vector<Keyed> expected{{engine::KeyCode::Escape, true},
                                      {engine::KeyCode::Escape, false},
                                      {engine::KeyCode::Back, true},
                                      {engine::KeyCode::Back, false}};
    EXPECT_EQ(sink.keys, expected);
    // A press the game did not get is not released to it either.
    sink.keys.clear();
    send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE), {1, 1}, false);
    send(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(sink.keys.empty());
}

TEST_F(WindowInputTest, MinimiseAndRestoreSendTheAppToTheBackgroundAndBackOnce) {
    // A restore with no minimise before it must not report Foreground; the repeated minimise and
    // the later maximise add nothing either.
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input.isMinimised());
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    send(windowEvent(SDL_WINDOWEVENT_MAXIMIZED));
    EXPECT_EQ(sink.life, (std::vector<Life>{Life::Background, Life::Foreground}));
}

TEST_F(WindowInputTest, TheWindowKeepsItsOwnEvents) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(send(quit), WindowAction::Quit);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_CLOSE)), WindowAction::Quit);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)), WindowAction::Resized);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_EXPOSED)), WindowAction::Exposed);
    EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_RESTORED)), WindowAction::Exposed);
    EXPECT_EQ(send(keyEvent(SDL_KEYDOWN, SDLK_F11)), WindowAction::ToggleFullscreen);
    // The window's shortcuts work while game input is off. The auto-repeat of a held F12 gives
    // None, so one long press takes one screenshot.
    EXPECT_EQ(send(keyEvent(SDL_KEYDOWN, SDLK_F12), {1, 1}, false), WindowAction::Screenshot);
    EXPECT_EQ(send(keyEvent(SDL_KEYDOWN, SDLK_F12, 1)), WindowAction::None);
    EXPECT_TRUE(sink.keys.empty());
}

}  // namespace
}  // namespace holiday
