// The game's files in packages (pack_assets.py: emscripten's file packager,
// NAME.data with its loader NAME.data.js). The first package comes with the
// code, before the first frame; HolidayPackages.fetchTheRest() then brings
// the others one at a time in the build's order, each through the packager's
// own loader, so that the first frames have the connection to themselves and
// the package a player meets next comes first. The game asks what has
// arrived through the engine's asset availability (page_packages.h),
// which reads this; a screen waiting for a group hurries its package.
//
// A package whose download fails (no network, a server that went away) is
// tried again when the browser is back online, and every few seconds.
"use strict";

var HolidayPackages = (function () {
  var RETRY_SECONDS = 5;
  // The first package comes with the code: the game starts only once it is in.
  var packages = HOLIDAY_BUILD.packages.map(function (p, i) {
    return { name: p.name, groups: p.groups, data: p.data, loader: p.loader, state: i === 0 ? "arrived" : "waiting" };
  });
  var byGroup = {}, byData = {};
  packages.forEach(function (p) {
    p.groups.forEach(function (g) { byGroup[g] = p; });
    byData[p.data] = p;
  });
  var queue = packages.slice(1);
  var loading = null;
  var started = false;

  function url(name) { return HOLIDAY_BUILD.files[name]; }

  // The packager's loader says a package is in by removing its run
  // dependency "datafile_NAME.data", once every file of it is in the file system.
  function watchArrivals() {
    var removeRunDependency = Module.removeRunDependency;
    Module.removeRunDependency = function (id) {
      removeRunDependency(id);
      var p = /^datafile_/.test(id) && byData[id.substring(9)];
      if (p) arrived(p);
    };
  }

  function arrived(p) {
    p.state = "arrived";
    if (loading === p) loading = null;
    next();
  }

  function load(p) {
    p.state = "loading";
    loading = p;
    var script = document.createElement("script");
    script.src = url(p.loader);
    script.onerror = function () { failed(p); };
    document.body.appendChild(script);
  }

  // The packager's loader throws on a download that fails, naming its address.
  function noticeFailures() {
    window.addEventListener("error", function (event) {
      if (!loading || String(event.message).indexOf(url(loading.data)) < 0) return;
      failed(loading);
    });
  }

  function failed(p) {
    if (p.state !== "loading") return;
    p.state = "waiting";
    loading = null;
    queue.unshift(p);
    console.warn("holiday: the game's " + p.name + " files did not arrive; trying again");
    setTimeout(next, RETRY_SECONDS * 1000);
  }

  function next() {
    if (!started || loading || !queue.length) return;
    load(queue.shift());
  }

  return {
    // The first package, as the page loads it beside the code.
    first: packages[0],
    // After the first frame: the others, one at a time.
    fetchTheRest: function () {
      if (started) return;
      started = true;
      watchArrivals();
      noticeFailures();
      window.addEventListener("online", next);
      next();
    },
    groupArrived: function (group) {
      var p = byGroup[group];
      return !p || p.state === "arrived";
    },
    groupProgress: function (group) {
      var p = byGroup[group];
      if (!p || p.state === "arrived") return 1;
      var download = Module.dataFileDownloads && Module.dataFileDownloads[url(p.data)];
      return download && download.total ? Math.min(1, download.loaded / download.total) : 0;
    },
    hurry: function (group) {
      var p = byGroup[group];
      var at = queue.indexOf(p);
      if (at > 0) queue.unshift(queue.splice(at, 1)[0]);
    },
    // Every group of the game's files, in the build's order.
    groups: function () {
      return packages.reduce(function (all, p) { return all.concat(p.groups); }, []);
    },
    // Whether every package is in (the browser tests and tools/bench-web read it).
    allArrived: function () {
      return packages.every(function (p) { return p.state === "arrived"; });
    },
  };
})();
