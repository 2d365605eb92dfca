// The program's event log: what the game asked of the audio engine, the
// host, the settings store and the director, in the order it happened, each
// stamped with the game time. Printed by the script's `events` line.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace holiday {

using Json = nlohmann::ordered_json;

// Game time as the log and the dump print it (seconds, 4 decimals).
double roundedTime();
// Coordinates and scales as the log and the dump print them (3 decimals).
double rounded(double value);

// Bounded: a session that never prints its events (a long headless run
// without an `events` line) keeps only the newest `capacity` of them.
class EventLog {
public:
    static constexpr std::size_t kDefaultCapacity = 5000;

    explicit EventLog(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // Adds an event; `t` is put first. When full, the oldest event goes.
    void add(Json event);
    // The events since the last take, oldest first; when some had to go,
    // `{"t":...,"ev":"dropped","count":N}` comes before them.
    std::vector<Json> take();
    std::size_t size() const { return events_.size(); }
    // Shown each event as it is added (the web page syncs its storage after a save).
    void setListener(std::function<void(const Json&)> listener) { listener_ = std::move(listener); }

private:
    std::size_t capacity_;
    std::deque<Json> events_;
    std::function<void(const Json&)> listener_;
    std::uint64_t dropped_ = 0;
};

// Feeds the log from the host-call front, the settings store and the
// director (the audio engine is fed by LoggingAudioBackend).
void attachEventLog(EventLog& log);
void detachEventLog();

}  // namespace holiday
