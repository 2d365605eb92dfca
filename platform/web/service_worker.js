// The page's service worker (make_page.py writes sw.js: the build's table,
// HOLIDAY_BUILD, then this). Every file of a build has its own address
// (NAME?v=DIGEST) and the build its own cache, "holiday-VERSION", so one
// cache never mixes two builds. Installing a build caches what the first
// frame needs, takes what an older cache already has under the same
// address, and fetches again what the player had of the older build, so an
// update plays as far offline as the build before did; the older caches go
// once the new build takes over (when no page of the old one is open). Each
// package is cached the first time the page fetches it, checked against its
// digest; a second visit then plays without the network.
"use strict";

var PREFIX = "holiday-";
var CACHE = PREFIX + HOLIDAY_BUILD.version;
var scope = self.registration.scope;
var PAGE = new URL("index.html", scope).href;

function address(name) { return new URL(HOLIDAY_BUILD.files[name], scope).href; }
function pathOf(href) { return new URL(href).pathname; }

var digests = {};
Object.keys(HOLIDAY_BUILD.files).forEach(function (name) {
  digests[address(name)] = HOLIDAY_BUILD.digests[name];
});
digests[PAGE] = HOLIDAY_BUILD.digests["index.html"];

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (b) { return ("0" + b.toString(16)).slice(-2); }).join("");
}

// A response worth keeping: complete and the very bytes this build names.
function verified(href, response) {
  if (!response || !response.ok) return Promise.resolve(false);
  return response.clone().arrayBuffer()
    .then(function (bytes) { return crypto.subtle.digest("SHA-256", bytes); })
    .then(function (sum) { return hex(sum).slice(0, digests[href].length) === digests[href]; });
}

function fetchVerified(cache, href) {
  return fetch(href, { cache: "no-cache" }).then(function (response) {
    return verified(href, response).then(function (good) {
      if (!good) throw new Error("holiday: " + href + " is not this build's");
      return cache.put(href, response);
    });
  });
}

function olderCaches() {
  return caches.keys().then(function (names) {
    return names.filter(function (name) { return name.indexOf(PREFIX) === 0 && name !== CACHE; });
  });
}

self.addEventListener("install", function (event) {
  event.waitUntil(Promise.all([caches.open(CACHE), olderCaches()]).then(function (opened) {
    var cache = opened[0];
    return Promise.all(opened[1].map(function (name) { return caches.open(name); })).then(function (older) {
      return Promise.all(older.map(function (c) { return c.keys(); })).then(function (keyLists) {
        var hadPath = {};
        keyLists.forEach(function (keys) { keys.forEach(function (k) { hadPath[pathOf(k.url)] = true; }); });
        var wanted = Object.keys(HOLIDAY_BUILD.files).map(address).concat([PAGE]);
        return Promise.all(wanted.map(function (href) {
          var shell = HOLIDAY_BUILD.shell.some(function (name) { return address(name) === href; }) || href === PAGE;
          var same = href === PAGE ? Promise.resolve(null) : caches.match(href);
          return same.then(function (kept) {
            if (kept) return cache.put(href, kept);
            if (shell || hadPath[pathOf(href)]) return fetchVerified(cache, href);
          });
        }));
      });
    });
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(olderCaches()
    .then(function (names) { return Promise.all(names.map(function (name) { return caches.delete(name); })); })
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page, whatever its arguments: this build's.
  var href = request.mode === "navigate" ? PAGE : request.url;
  if (!(href in digests)) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(href).then(function (cached) {
      if (cached) return cached;
      return fetch(request).then(function (response) {
        // Kept once checked, while the page already reads it.
        var kept = response.clone();
        verified(href, kept).then(function (good) { if (good) return cache.put(href, kept); });
        return response;
      });
    });
  }));
});
