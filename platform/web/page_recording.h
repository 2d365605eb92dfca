// The page's recording (?record): the recorder's lines handed to the page
// (recordings.js), which keeps them in the browser's storage after each
// browser frame and offers the newest for download on its cover.
#pragma once

#include "platform/record/recording_output.h"

namespace holiday {

class PageRecording final : public RecordingOutput {
public:
    // A new session's recording in the page.
    PageRecording();
    void write(std::string_view lines, std::uint64_t frames) override;
    // Has the page keep what was written: after each browser frame, and when
    // the page is hidden (it may never come back).
    static void commit();
};

}  // namespace holiday
