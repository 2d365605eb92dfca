/*
 * Runs a script by reading a line, parsing it and passing the command to the session, until the
 * input ends or a line fails. run decides whether a command may stand at this point and launches
 * the game when the first line that is not part of the setup arrives; act then carries the command
 * out. The launched state and the frame count live in the session, so run can also be called
 * directly with parsed commands and keeps the same order. Output goes to one stream and errors to
 * another, with the output flushed before an error is written.
 */
#include "platform/script/script_player.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <type_traits>

#include "engine/base/log.h"
#include "platform/log/scene_dump.h"
#include "platform/script/line_reader.h"
#include "platform/script/script_parser.h"

namespace holiday {
namespace {

engine::TouchPhase touchPhase(TouchStep step) {
    switch (step) {
        case TouchStep::Down:
            return engine::TouchPhase::Began;
        case TouchStep::Move:
            return engine::TouchPhase::Moved;
        case TouchStep::Up:
            return engine::TouchPhase::Ended;
        case TouchStep::Cancel:
            break;
    }
    // Cancel leaves the switch to end here, so a value is returned whatever `step` holds.
    return engine::TouchPhase::Cancelled;
}

}  // namespace

ScriptPlayer::ScriptPlayer(GameSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err) {}

int ScriptPlayer::play(std::istream& script, const std::string& source) {
    LineReader reader(script, kMaxScriptLine);
    while (auto line = reader.next()) {
        ParsedLine parsed =
            line->tooLong ? ParsedLine{std::nullopt, "line is longer than " + std::to_string(kMaxScriptLine) + " bytes"}
                          : parseScriptLine(line->text);
        // A command that run refuses is treated like a line that does not parse: its reason
        // becomes the line's error and is reported below with the line number.
        if (parsed.ok() && parsed.command) parsed.error = run(*parsed.command);
        if (!parsed.ok()) {
            // Flushed first so that, when both streams go to the same place, the output of earlier
            // lines stands before the error.
            out_.flush();
            err_ << "line " << line->number << ": " << parsed.error << '\n';
            return 2;
        }
    }
    // A script that is empty or holds only setup lines has not launched the game in the loop, so
    // it is launched here.
    if (!session_.launched()) session_.launch();
    out_.flush();
    // Looked at after the loop because a read error ends the input like its normal end does; the
    // lines read until then have already run.
    if (!reader.readError().empty()) {
        err_ << "holiday: cannot read script " << source << ": " << reader.readError() << '\n';
        return 2;
    }
    return 0;
}

// The checks on type also serve as the test of what counts as setup: false means nothing was
// changed and the caller should launch first.
bool applyStartingLine(GameSession& session, const ScriptCommand& command) {
    if (const auto* seed = std::get_if<Seed>(&command)) {
        session.setSeed(seed->value);
    } else if (const auto* saved = std::get_if<SavedKey>(&command)) {
        if (saved->none)
            session.startWithNoSavedKeys();
        else
            session.startWithSavedKey(saved->key, saved->value);
    } else if (const auto* frame = std::get_if<FrameSize>(&command)) {
        session.resize(frame->size);
    } else if (const auto* assets = std::get_if<AssetsState>(&command)) {
        session.setAssets(*assets);
    } else {
        return false;
    }
    return true;
}

std::string ScriptPlayer::run(const ScriptCommand& command) {
    if (!session_.launched()) {
        if (applyStartingLine(session_, command)) {
            // The session has taken the new size by now; the real window, if there is one, must
            // follow.
            if (const auto* frame = std::get_if<FrameSize>(&command); frame != nullptr && resizer_)
                resizer_(frame->size);
            return {};
        }
        // The command that triggers the launch is not used up by it: it goes on through the checks
        // below and is then carried out.
        session_.launch();
    }
    // Before the launch a seed or saved key has already returned above, so one that gets here
    // comes too late.
    if (isStartingLine(command)) {
        return std::string(std::holds_alternative<Seed>(command) ? "seed" : "saved") +
               " sets up the game's start: it goes before every line that plays";
    }
    // The current frame itself is allowed and runs nothing. Refusing earlier frames also protects
    // act, where the unsigned subtraction would wrap to a huge count: after 100 frames, "at 130"
    // runs 30 and "at 90" is refused.
    if (const auto* at = std::get_if<AtFrame>(&command); at != nullptr && at->frame < session_.frames()) {
        return "at " + std::to_string(at->frame) + ": the game has already stepped " +
               std::to_string(session_.frames()) + " frames";
    }
    act(command);
    return {};
}

// The touch goes in before the step so that each phase gets a frame of its own; a tap therefore
// takes two frames.
void ScriptPlayer::touchThenFrame(engine::TouchPhase phase, engine::Vec2 point) {
    session_.touch(phase, point);
    session_.stepFrame();
}

void ScriptPlayer::act(const ScriptCommand& command) {
    // A new kind of command needs a branch here: without one it still compiles, and playing it
    // does nothing.
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, Wait>) {
                session_.runFor(c.seconds);
            } else if constexpr (std::is_same_v<T, Frames>) {
                session_.runFrames(c.count);
            } else if constexpr (std::is_same_v<T, TouchAt>) {
                touchThenFrame(touchPhase(c.step), c.point);
            } else if constexpr (std::is_same_v<T, Tap>) {
                touchThenFrame(engine::TouchPhase::Began, c.point);
                touchThenFrame(engine::TouchPhase::Ended, c.point);
            } else if constexpr (std::is_same_v<T, Drag>) {
                touchThenFrame(engine::TouchPhase::Began, c.from);
                // Starts at 1 because the press already covers the starting point, and ends with f
                // = 1, exactly the full way. With 4 moves from x = 0 to x = 100 the points are 25,
                // 50, 75 and 100; with the press and the release that makes 6 frames.
                for (int i = 1; i <= c.moves; ++i) {
                    const float f = static_cast<float>(i) / static_cast<float>(c.moves);
                    touchThenFrame(engine::TouchPhase::Moved, c.from + (c.to - c.from) * f);
                }
                touchThenFrame(engine::TouchPhase::Ended, c.to);
            } else if constexpr (std::is_same_v<T, AtFrame>) {
                session_.runFrames(c.frame - session_.frames());
            } else if constexpr (std::is_same_v<T, TouchPhaseAt>) {
                session_.touch(touchPhase(c.step), c.point);
            } else if constexpr (std::is_same_v<T, KeyPress>) {
                session_.key(c.key, c.pressed);
            } else if constexpr (std::is_same_v<T, Scroll>) {
                session_.scroll(c.point, c.notches);
            } else if constexpr (std::is_same_v<T, FrameSize>) {
                session_.resize(c.size);
                if (resizer_) resizer_(c.size);
            } else if constexpr (std::is_same_v<T, AssetsState>) {
                session_.setAssets(c);
            } else if constexpr (std::is_same_v<T, Quit>) {
                session_.quit();
            } else if constexpr (std::is_same_v<T, Seed> || std::is_same_v<T, SavedKey>) {
                // Taken before the launch (run).
            } else if constexpr (std::is_same_v<T, Back>) {
                session_.pressKey(engine::KeyCode::Back);
            } else if constexpr (std::is_same_v<T, Background>) {
                session_.enterBackground();
            } else if constexpr (std::is_same_v<T, Foreground>) {
                session_.enterForeground();
            } else if constexpr (std::is_same_v<T, HostAnswer>) {
                if (c.missing)
                    session_.host().makeMissing(c.method);
                else
                    session_.host().answer(c.method, c.value);
            } else if constexpr (std::is_same_v<T, Reward>) {
                session_.host().reward(c.which);
            } else if constexpr (std::is_same_v<T, Dump>) {
                printDump();
            } else if constexpr (std::is_same_v<T, Events>) {
                printEvents();
            } else if constexpr (std::is_same_v<T, Screenshot>) {
                // A taker that fails says why itself.
                if (screenshot_)
                    screenshot_(c.name);
                else
                    engine::warnOnce("screenshot", "screenshots need a folder: give --screenshot-dir DIR");
            }
        },
        command);
}

int playScriptSource(ScriptPlayer& player, const std::string& source, std::ostream& err) {
    if (source == "-") return player.play(std::cin, "-");
    // Opening a stream may fail without setting errno; cleared here, an old value cannot be
    // reported as the reason.
    errno = 0;
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        err << "holiday: cannot read script " << source << ": " << (errno != 0 ? std::strerror(errno) : "cannot open")
            << '\n';
        return 2;
    }
    return player.play(in, source);
}

void ScriptPlayer::printDump() {
    // An indent of -1 keeps the dump on one line. Non-ASCII text is written as it is, and invalid
    // UTF-8 is replaced, where the default handler would throw.
    out_ << dumpSceneStack().dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void ScriptPlayer::printEvents() {
    for (const Json& event : session_.log().take())
        out_ << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace holiday
