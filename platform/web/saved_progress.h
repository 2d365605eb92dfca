// Saved progress in a web browser. The settings store writes its file
// durably into /data, a folder of emscripten's IDBFS that the page mounts and
// fills from the browser's IndexedDB before the game starts
// (saved_progress.js). What is written there lives in memory until synced:
// after every browser frame that saved something, the folder is copied to
// IndexedDB. The page reports a sync that fails on the console, never as
// saved.
#pragma once

#include "platform/log/event_log.h"

namespace holiday {

class SavedProgress {
public:
    // Watches `log` for the store's saves.
    explicit SavedProgress(EventLog& log);
    ~SavedProgress();
    SavedProgress(const SavedProgress&) = delete;
    SavedProgress& operator=(const SavedProgress&) = delete;

    // Called between browser frames, when no file is half replaced.
    void syncIfSaved();

private:
    EventLog& log_;
    bool saved_ = false;
};

}  // namespace holiday
