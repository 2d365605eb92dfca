/*
 * Forwards recorded lines and commit requests to the page's script, keeping no state on this side;
 * constructing the object starts the recording there.
 */
#include "platform/web/page_recording.h"

#include <emscripten/emscripten.h>

#include <string>

// HolidayRecordings is the page's (recordings.js).
EM_JS(void, holiday_recording_start, (), { HolidayRecordings.start(); });
EM_JS(void, holiday_recording_write, (const char* lines, double frames),
      { HolidayRecordings.write(UTF8ToString(lines), frames); });
EM_JS(void, holiday_recording_commit, (), { HolidayRecordings.commit(); });

namespace holiday {

PageRecording::PageRecording() { holiday_recording_start(); }

void PageRecording::write(std::string_view lines, std::uint64_t frames) {
    // The view need not end in a NUL, which UTF8ToString looks for, hence the copy. A double holds
    // frame counts exactly up to 2^53.
    holiday_recording_write(std::string(lines).c_str(), static_cast<double>(frames));
}

void PageRecording::commit() { holiday_recording_commit(); }

}  // namespace holiday
