// The program's event log: what the game asked of the audio engine, the
// host, the settings store and the director, in the order it happened, each
// stamped with the game time. Printed by the script's `events` line.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace holiday {

using Json = nlohmann::ordered_json;

// Game time as the log and the dump print it (seconds, 4 decimals).
double roundedTime();
// Coordinates and scales as the log and the dump print them (3 decimals).
double rounded(double value);

class EventLog {
public:
    // Adds an event; `t` is put first.
    void add(Json event);
    // The events since the last take, oldest first.
    std::vector<Json> take();
    std::size_t size() const { return events_.size(); }
    // Shown each event as it is added (the web page syncs its storage after a save).
    void setListener(std::function<void(const Json&)> listener) { listener_ = std::move(listener); }

private:
    std::vector<Json> events_;
    std::function<void(const Json&)> listener_;
};

// Feeds the log from the host-call front, the settings store and the
// director (the audio engine is fed by LoggingAudioBackend).
void attachEventLog(EventLog& log);
void detachEventLog();

}  // namespace holiday
