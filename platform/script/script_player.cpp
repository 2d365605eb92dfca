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

ScriptPlayer::ScriptPlayer(GameSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err) {}

int ScriptPlayer::play(std::istream& script, const std::string& source) {
    LineReader reader(script, kMaxScriptLine);
    while (auto line = reader.next()) {
        ParsedLine parsed =
            line->tooLong ? ParsedLine{std::nullopt, "line is longer than " + std::to_string(kMaxScriptLine) + " bytes"}
                          : parseScriptLine(line->text);
        if (!parsed.ok()) {
            out_.flush();
            err_ << "line " << line->number << ": " << parsed.error << '\n';
            return 2;
        }
        if (parsed.command) run(*parsed.command);
    }
    out_.flush();
    if (!reader.readError().empty()) {
        err_ << "holiday: cannot read script " << source << ": " << reader.readError() << '\n';
        return 2;
    }
    return 0;
}

void ScriptPlayer::touchThenFrame(engine::TouchPhase phase, engine::Vec2 point) {
    session_.touch(phase, point);
    session_.stepFrame();
}

void ScriptPlayer::run(const ScriptCommand& command) {
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, Wait>) {
                session_.runFor(c.seconds);
            } else if constexpr (std::is_same_v<T, Frames>) {
                session_.runFrames(c.count);
            } else if constexpr (std::is_same_v<T, TouchAt>) {
                const auto phase = c.step == TouchStep::Down   ? engine::TouchPhase::Began
                                   : c.step == TouchStep::Move ? engine::TouchPhase::Moved
                                                               : engine::TouchPhase::Ended;
                touchThenFrame(phase, c.point);
            } else if constexpr (std::is_same_v<T, Tap>) {
                touchThenFrame(engine::TouchPhase::Began, c.point);
                touchThenFrame(engine::TouchPhase::Ended, c.point);
            } else if constexpr (std::is_same_v<T, Drag>) {
                touchThenFrame(engine::TouchPhase::Began, c.from);
                for (int i = 1; i <= c.moves; ++i) {
                    const float f = static_cast<float>(i) / static_cast<float>(c.moves);
                    touchThenFrame(engine::TouchPhase::Moved, c.from + (c.to - c.from) * f);
                }
                touchThenFrame(engine::TouchPhase::Ended, c.to);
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
                SimulatedHost::fireReward(c.which);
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
    out_ << dumpSceneStack().dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void ScriptPlayer::printEvents() {
    for (const Json& event : session_.log().take())
        out_ << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace holiday
