/*
 * Turns host calls, stored settings, scene changes and pauses into JSON events, stamps them with
 * the game time and keeps them in a bounded queue until they are taken. The observers installed by
 * attachEventLog build the events and hold the log by reference, so detachEventLog must run before
 * that log is destroyed.
 */
#include "platform/log/event_log.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/host/host_call.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_default.h"

namespace holiday {
namespace {

const char* sceneOpName(engine::Director::SceneOp op) {
    switch (op) {
        case engine::Director::SceneOp::Run:
            return "run";
        case engine::Director::SceneOp::Replace:
            return "replace";
        case engine::Director::SceneOp::Push:
            return "push";
        case engine::Director::SceneOp::Pop:
        // Both kinds of pop are logged alike, so the op alone does not tell how many scenes went.
        case engine::Director::SceneOp::PopToRoot:
            return "pop";
        case engine::Director::SceneOp::End:
            return "end";
    }
    return "unknown";
}

Json argumentJson(const engine::host::Arg& arg) {
    if (const int* i = std::get_if<int>(&arg)) return *i;
    return std::get<std::string>(arg);
}

Json hostEvent(const engine::host::CallRecord& call) {
    Json args = Json::array();
    for (const auto& a : call.args) args.push_back(argumentJson(a));
    Json event{{"ev", "host"}, {"class", call.classPath}, {"method", call.name}, {"sig", call.signature},
               {"args", args}, {"found", call.found}};
    // Null means that the call brought no result, which keeps it apart from an empty string.
    event["result"] = call.result ? Json(*call.result) : Json(nullptr);
    return event;
}

// A write the disk did not take is no save: the value holds for this run only.
Json saveEvent(std::string_view key, const engine::UserDefault::Value& value, const std::string& error) {
    Json event{{"ev", error.empty() ? "save" : "save_failed"}, {"key", std::string(key)}};
    // A value that is not a bool must be an int; std::get throws for anything else.
    if (const bool* b = std::get_if<bool>(&value))
        event["value"] = *b;
    else
        event["value"] = std::get<int>(value);
    if (!error.empty()) event["error"] = error;
    return event;
}

}  // namespace

// Three decimals: 1.23456 becomes 1.235.
double rounded(double value) { return std::round(value * 1000) / 1000; }

double roundedTime() { return std::round(engine::Director::instance().getTotalTime() * 10000) / 10000; }

void EventLog::add(Json event) {
    Json stamped{{"t", roundedTime()}};
    // Copied after the stamp, so a "t" in the event itself would replace the time.
    for (auto& [key, value] : event.items()) stamped[key] = value;
    // The listener gets every event, including those the queue drops or has no room for.
    if (listener_) listener_(stamped);
    // Without this branch an empty queue would count as full at capacity 0, and pop_front on it is
    // undefined.
    if (capacity_ == 0) {
        ++dropped_;
        return;
    }
    if (events_.size() == capacity_) {
        // The oldest event makes room: with a capacity of 3, the fourth event pushes out the
        // first.
        events_.pop_front();
        ++dropped_;
    }
    events_.push_back(std::move(stamped));
}

std::vector<Json> EventLog::take() {
    std::vector<Json> events;
    events.reserve(events_.size() + 1);
    // Placed first because the lost events were older than the kept ones. Its time is that of the
    // taking, so it can be later than the times after it.
    if (dropped_ > 0) events.push_back(Json{{"t", roundedTime()}, {"ev", "dropped"}, {"count", dropped_}});
    dropped_ = 0;
    std::move(events_.begin(), events_.end(), std::back_inserter(events));
    events_.clear();
    return events;
}

void attachEventLog(EventLog& log) {
    engine::host::HostCall::setObserver([&log](const engine::host::CallRecord& call) { log.add(hostEvent(call)); });
    engine::UserDefault::instance().setWriteObserver(
        [&log](std::string_view key, const engine::UserDefault::Value& value) {
            log.add(saveEvent(key, value, engine::UserDefault::instance().lastWriteError()));
        });
    auto& director = engine::Director::instance();
    director.setSceneObserver([&log](engine::Director::SceneOp op, const engine::Scene* scene) {
        log.add(Json{{"ev", "scene"},
                     {"op", sceneOpName(op)},
                     {"scene", scene ? std::string(scene->screenClass()) : std::string()}});
    });
    director.setPauseObserver([&log](bool paused) {
        log.add(Json{{"ev", "director"}, {"op", paused ? "pause" : "resume"}});
    });
}

void detachEventLog() {
    engine::host::HostCall::setObserver(nullptr);
    engine::UserDefault::instance().setWriteObserver(nullptr);
    engine::Director::instance().setSceneObserver(nullptr);
    engine::Director::instance().setPauseObserver(nullptr);
}

}  // namespace holiday
