#include "platform/web/saved_progress.h"

#include <emscripten/emscripten.h>

// Defined by saved_progress.js; a sync under way is followed by another.
EM_JS(void, holiday_sync_saved_progress, (), { Module["holidaySyncSavedProgress"](); });

namespace holiday {

SavedProgress::SavedProgress(EventLog& log) : log_(log) {
    log_.setListener([this](const Json& event) {
        if (event.value("ev", "") == "save") saved_ = true;
    });
}

SavedProgress::~SavedProgress() { log_.setListener(nullptr); }

void SavedProgress::syncIfSaved() {
    if (!saved_) return;
    saved_ = false;
    holiday_sync_saved_progress();
}

}  // namespace holiday
