// The page's recordings (?record): each session the game records is kept in
// the browser's IndexedDB, so that a parent can download it afterwards, from
// the page's cover, and send it. The game (platform/web/page_recording.cpp)
// hands over its lines as it plays, with the frame its closing lines reach
// (platform/record/recording_output.h); after each browser frame the new
// lines and that frame are stored in one transaction, so a tab that crashes
// or is closed loses at most its last frame. The newest few sessions are
// kept; without IndexedDB (a private window) the session is kept in memory,
// for this visit only.
"use strict";

var HolidayRecordings = (function () {
  var DATABASE = "holiday-recordings";
  var KEPT = 3;
  var database = null;
  var opening = null;
  // The session being recorded in this visit.
  var current = null;

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }

  function open() {
    if (opening) return opening;
    opening = new Promise(function (resolve) {
      if (!self.indexedDB) return resolve(null);
      var r = indexedDB.open(DATABASE, 1);
      r.onupgradeneeded = function () {
        r.result.createObjectStore("sessions", { keyPath: "id" });
        r.result.createObjectStore("chunks", { keyPath: ["id", "seq"] });
      };
      r.onsuccess = function () { resolve(database = r.result); };
      r.onerror = function () {
        console.warn("holiday: the browser keeps no recordings here (" + r.error + "); this one lasts for this visit only");
        resolve(null);
      };
    });
    return opening;
  }

  function closing(frames) { return "at " + frames + "\nevents\ndump\n"; }

  function sessions(db) {
    return request(db.transaction("sessions").objectStore("sessions").getAll()).then(function (all) {
      return all.sort(function (a, b) { return a.id - b.id; });
    });
  }

  function forget(db, id) {
    var t = db.transaction(["sessions", "chunks"], "readwrite");
    t.objectStore("sessions").delete(id);
    t.objectStore("chunks").delete(IDBKeyRange.bound([id, 0], [id, Infinity]));
  }

  function text(db, session) {
    var range = IDBKeyRange.bound([session.id, 0], [session.id, Infinity]);
    return request(db.transaction("chunks").objectStore("chunks").getAll(range)).then(function (chunks) {
      return chunks.map(function (c) { return c.text; }).join("") + (session.note || "") + closing(session.frames);
    });
  }

  function store() {
    if (!current || !database || !current.dirty) return;
    var t = database.transaction(["sessions", "chunks"], "readwrite");
    if (current.pending) t.objectStore("chunks").put({ id: current.id, seq: current.seq++, text: current.pending });
    t.objectStore("sessions").put({ id: current.id, started: current.started, frames: current.frames, note: current.note });
    t.onerror = function () { console.error("holiday: the recording could not be kept (" + t.error + ")"); };
    current.pending = "";
    current.dirty = false;
  }

  return {
    // A new session's recording; the oldest beyond the newest few go.
    start: function () {
      current = { id: Date.now(), started: new Date().toISOString(), seq: 0, frames: 0, pending: "", note: "",
                  dirty: true };
      open().then(function (db) {
        if (!db) return;
        sessions(db).then(function (all) {
          var older = all.filter(function (s) { return s.id !== current.id; });
          older.slice(0, Math.max(0, older.length + 1 - KEPT)).forEach(function (s) { forget(db, s.id); });
          store();
        });
      });
    },
    // The game's lines, and the frame the closing lines reach.
    write: function (lines, frames) {
      if (!current) return;
      // Until the browser has stored them (always, without IndexedDB).
      current.pending += lines;
      current.frames = frames;
      current.dirty = true;
    },
    // After each browser frame, and when the page is hidden (it may not come back).
    commit: store,
    // The game stopped (a fault in its code): said in the recording, which stays whole.
    stopped: function (why) {
      if (!current) return;
      current.note = "# the game stopped here: " + String(why).replace(/\s+/g, " ") + "\n";
      current.dirty = true;
      store();
    },
    // The newest recording kept, null when there is none: {started, text()}.
    latest: function () {
      return open().then(function (db) {
        if (!db) {
          var session = current;
          return session && { started: session.started, text: function () {
            return Promise.resolve(session.pending + session.note + closing(session.frames));
          } };
        }
        // What this session wrote is stored first; a later transaction reads it.
        store();
        return sessions(db).then(function (all) {
          var newest = all[all.length - 1];
          return newest ? { started: newest.started, text: function () { return text(db, newest); } } : null;
        });
      });
    },
    // How far the session being recorded has come, in frames (the browser tests wait on it).
    frames: function () { return current ? current.frames : 0; },
  };
})();
