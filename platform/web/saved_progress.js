// Saved progress in the browser (see saved_progress.h): /data is an IDBFS
// folder, filled from IndexedDB before the game starts and copied back to it
// after each save. Without IndexedDB (a private window, a page opened from
// file://) the game plays on and says so once.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function mountSavedProgress() {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("holiday-saved-progress");
  FS.syncfs(true, function (error) {
    if (error) console.error("holiday: saved progress cannot be read from the browser's storage (" + error + "); this visit's progress will not be kept");
    removeRunDependency("holiday-saved-progress");
  });
});

// Counts the browser tests read: how many syncs succeeded, failed, are under way.
Module["holidaySync"] = { saved: 0, failed: 0, running: false, again: false };

Module["holidaySyncSavedProgress"] = function syncSavedProgress() {
  var sync = Module["holidaySync"];
  if (sync.running) {
    sync.again = true;
    return;
  }
  sync.running = true;
  FS.syncfs(false, function (error) {
    sync.running = false;
    if (error) {
      sync.failed++;
      console.error("holiday: progress NOT saved: the browser's storage refused it (" + error + ")");
    } else {
      sync.saved++;
      console.log("holiday: progress saved");
    }
    if (sync.again) {
      sync.again = false;
      syncSavedProgress();
    }
  });
};
