#!/usr/bin/env python3
"""The web page as an app, in headless Chromium (a fresh profile each).

  web_app_test.py first_frame PAGE_DIR
      The splash is drawn after at most 1 MB has come over the network; the
      rest of the game arrives afterwards while it plays.
  web_app_test.py late_package PAGE_DIR
      On a slow connection, an activity tapped before its package came waits
      under the loading bar, then opens with every picture there.
  web_app_test.py offline PAGE_DIR
      After one visit, with the network off and the server gone, the page
      reaches the level list and an activity, and what it saved offline
      survives a reload.
  web_app_test.py dense_screen PAGE_DIR
      At a device pixel ratio of 2 the canvas has twice the CSS pixels each
      way, after a resize too, and a finger on a tile opens that activity.
  web_app_test.py install PAGE_DIR
      The app manifest parses and names icons that exist; favicon and theme
      colour; no request fails; a new build's service worker takes over with a
      cache of its own, keeping what the old one had, and the old cache goes.

Skips (status 77) when the page is not built or Chromium is missing."""

import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import png_image  # noqa: E402
from web_page_test import (DESIGN, LOAD_TIMEOUT, OPEN_LEVEL_LIST, STEP_TIMEOUT, Page, fail, last_dump,  # noqa: E402
                           level_list_tile, page_url, serve, settle_saves, skip, stop_serving)

FIRST_FRAME_BUDGET = 1000000  # bytes
# A phone's slow connection (tools/bench-web measures on it too).
SLOW = {"bits_per_second": 1.6e6, "latency_ms": 150}
# Each activity's tile number and the manifest section of its files.
ACTIVITY_GROUPS = {1: "Connect the dots", 2: "Pool cleaning", 3: "Card making", 4: "Tent making", 5: "Sand castle",
                   6: "Slide repair and seesaw", 7: "Dress-up"}
ACTIVITY_CLASSES = {1: "Connectdotsview", 2: "Swimingpool", 3: "Cardmakingview", 4: "Tent_Making_View",
                    5: "SandCastleView", 6: "Sliderepaireview", 7: "Dressup"}
# The main menu's play button, in design points (y up).
PLAY_BUTTON = (403, 233)


def free_play_url(server):
    """The page without a script: the player's own hands."""
    return "http://127.0.0.1:%d/index.html?seed=1" % server.server_address[1]


def dump(page):
    """The scene stack, asked of the running game."""
    page.browser.evaluate("Module._holiday_dump()")
    for line in page.browser.console_lines(STEP_TIMEOUT):
        page.lines.append(line)
        if line.startswith('{"t"'):
            return json.loads(line)
    fail("the page printed no dump")


def screens(scene_dump):
    """The screen classes of the running scene, bottom first."""
    if not scene_dump["stack"]:
        return []
    return [child.get("class", "") for child in scene_dump["stack"][-1].get("children", [])]


def wait_for_screen(page, wanted, timeout, alone=True):
    """Dumps until `wanted` runs (with nothing over it when `alone`); the last dump."""
    deadline = time.monotonic() + timeout
    while True:
        shown = screens(dump(page))
        if wanted in shown and (not alone or shown[-1] == wanted):
            return shown
        if time.monotonic() > deadline:
            fail("%s never came (the screens: %s)" % (wanted, shown))
        time.sleep(0.25)


def page_point(browser, design_x, design_y):
    """A design point (y up) on the page, the design stretched over it."""
    return design_x * browser.width / DESIGN[0], (DESIGN[1] - design_y) * browser.height / DESIGN[1]


def tile_centre(browser, scene_dump, activity):
    (x, y, w, h), shown = level_list_tile(json.dumps(scene_dump), activity)
    cx, cy = page_point(browser, x + w / 2, y + h / 2)
    if not (0 < cx < browser.width and 0 < cy < browser.height):
        return None
    return cx, cy, shown


def requests(browser):
    """{request id: {"url", "sent" (wall time, s), "bytes", "status", "done"}} from the network events."""
    seen = {}
    for method, params in browser.network_events():
        ident = params.get("requestId")
        if method == "Network.requestWillBeSent":
            seen[ident] = {"url": params["request"]["url"], "sent": params["wallTime"], "bytes": 0, "status": None,
                           "done": False}
        elif ident in seen and method == "Network.responseReceived":
            seen[ident]["status"] = params["response"]["status"]
        elif ident in seen and method == "Network.loadingFinished":
            seen[ident].update(bytes=params["encodedDataLength"], done=True)
        elif ident in seen and method == "Network.loadingFailed":
            seen[ident].update(done=True, failed=params.get("errorText"))
    return seen


def no_failed_requests(browser):
    bad = ["%s %s" % (r["status"] or r.get("failed"), r["url"]) for r in requests(browser).values()
           if (r["status"] or 0) >= 400 or r.get("failed")]
    if bad:
        fail("requests failed: " + "; ".join(bad))


def bytes_before_first_frame(browser):
    """What came over the network for the requests sent before the first frame: (bytes, their names)."""
    first = browser.evaluate("performance.timeOrigin + Module.holidayFirstFrameAt") / 1000
    deadline = time.monotonic() + STEP_TIMEOUT
    while True:
        before = [r for r in requests(browser).values() if r["sent"] <= first]
        if all(r["done"] for r in before):
            break
        if time.monotonic() > deadline:
            fail("requests of the first frame never finished")
        time.sleep(0.05)
    names = sorted(r["url"].rsplit("/", 1)[-1].split("?")[0] for r in before)
    return sum(r["bytes"] for r in before), names


def test_first_frame(browser, server, page_dir):
    browser.network()
    page = Page(browser, free_play_url(server))
    browser.wait_for("Module.holidayFirstFrameAt > 0", STEP_TIMEOUT, "the first frame")
    received, names = bytes_before_first_frame(browser)
    print("before the first frame: %d bytes in %s" % (received, ", ".join(names)))
    if received > FIRST_FRAME_BUDGET:
        fail("the first frame came after %d bytes (at most %d)" % (received, FIRST_FRAME_BUDGET))
    if any(name.endswith(".data") and name != "first.data" for name in names):
        fail("a later package came before the first frame")
    # The rest while the splash plays on.
    browser.wait_for("HolidayPackages.allArrived()", STEP_TIMEOUT, "the game's other packages")
    wait_for_screen(page, "Loading_Screen_Tovani", 0)
    print("all packages in, %d bytes sent by the server, the splash still playing" % server.bytes_sent)
    no_failed_requests(browser)


def test_late_package(browser, server, page_dir):
    browser.network(**SLOW)
    # Straight to the slow network, not through the service worker's own.
    browser.send("Network.setBypassServiceWorker", {"bypass": True})
    page = Page(browser, free_play_url(server))
    wait_for_screen(page, "HelloWorld", LOAD_TIMEOUT)
    time.sleep(1.5)  # the play button slides in
    browser.click(*page_point(browser, *PLAY_BUTTON))
    scene = None
    deadline = time.monotonic() + LOAD_TIMEOUT
    while scene is None or screens(scene) != ["LevelScreenScrollNew"]:
        if time.monotonic() > deadline:
            fail("the level list never came")
        time.sleep(0.25)
        scene = dump(page)
    time.sleep(1.5)  # the list settles
    scene = dump(page)
    late = [n for n in sorted(ACTIVITY_GROUPS, reverse=True)
            if tile_centre(browser, scene, n) and not browser.evaluate(
                "HolidayPackages.groupArrived(%s)" % json.dumps(ACTIVITY_GROUPS[n]))]
    if not late:
        fail("every activity in view had arrived before the tap: the connection was not slow")
    activity = late[0]
    x, y, _ = tile_centre(browser, scene, activity)
    browser.tap(x, y)
    shown = wait_for_screen(page, "ArrivalWait", STEP_TIMEOUT)
    if browser.evaluate("HolidayPackages.groupArrived(%s)" % json.dumps(ACTIVITY_GROUPS[activity])):
        fail("the package came before the wait could be seen")
    print("tile %d tapped before its package came: %s" % (activity, " under ".join(reversed(shown))))
    wait_for_screen(page, ACTIVITY_CLASSES[activity], LOAD_TIMEOUT)
    scene = dump(page)
    pictures = set()

    def collect(node):
        if node.get("image"):
            pictures.add(node["image"])
        for child in node.get("children", []):
            collect(child)

    collect(scene["stack"][-1])
    missing = browser.evaluate("%s.filter(function (n) { return !FS.analyzePath('/res/' + n).exists; })"
                               % json.dumps(sorted(pictures)))
    unusable = [line for line in page.lines if "cannot be used" in line]
    if missing or unusable:
        fail("the activity opened without its pictures: %s" % (missing or unusable[0]))
    print("then it opened with all of its %d pictures" % len(pictures))


def cache_complete(browser):
    """Whether the service worker keeps every file of this build."""
    return browser.evaluate("Promise.all(Object.keys(HOLIDAY_BUILD.files).map(function (n) {"
                            " return caches.match(HOLIDAY_BUILD.files[n]); }))"
                            ".then(function (found) { return found.every(Boolean); })", await_promise=True)


def reload_offline(browser):
    browser.send("Page.reload", {"ignoreCache": False})
    page = Page(browser, None)
    page.wait_line("holiday: script finished")
    return page


def test_offline(browser, server, page_dir):
    page = Page(browser, page_url(server, OPEN_LEVEL_LIST))
    page.wait_line("holiday: script finished")
    x, y, _ = tile_centre(browser, json.loads(last_dump(page)), 4)
    saved = settle_saves(browser)
    browser.tap(x, y)
    browser.wait_for("Module.holidaySync.saved > %d && !Module.holidaySync.running" % saved, STEP_TIMEOUT,
                     "activity 4's first play to be saved")
    deadline = time.monotonic() + LOAD_TIMEOUT
    while not (browser.evaluate("!!navigator.serviceWorker.controller") and cache_complete(browser)):
        if time.monotonic() > deadline:
            fail("the service worker never kept the whole game")
        time.sleep(0.25)

    browser.network(offline=True)
    stop_serving(server)
    page = reload_offline(browser)
    scene = json.loads(last_dump(page))
    x, y, shown = tile_centre(browser, scene, 4)
    if shown:
        fail("offline, tile 4 still shows its NEW tag: the save of the online visit is lost")
    print("offline: the menu and the level list came from the cache, with the online visit's save")
    saved = settle_saves(browser)
    x, y, _ = tile_centre(browser, scene, 3)
    browser.tap(x, y)
    wait_for_screen(page, ACTIVITY_CLASSES[3], STEP_TIMEOUT)
    browser.wait_for("Module.holidaySync.saved > %d && !Module.holidaySync.running" % saved, STEP_TIMEOUT,
                     "activity 3's offline play to be saved")
    settle_saves(browser)
    page = reload_offline(browser)
    if tile_centre(browser, json.loads(last_dump(page)), 3)[2]:
        fail("tile 3's NEW tag is back after an offline reload: the offline save is lost")
    print("offline: activity 3 opened, and its save survived a reload")


def test_dense_screen(browser, server, page_dir):
    browser.resize(1024, 768, scale=2)
    page = Page(browser, page_url(server, OPEN_LEVEL_LIST))
    page.wait_line("holiday: script finished")
    for width, height in ((1024, 768), (960, 540)):
        browser.resize(width, height, scale=2)
        browser.wait_for("devicePixelRatio === 2 && canvas.width === %d && canvas.height === %d"
                         " && canvas.clientWidth === %d && canvas.clientHeight === %d"
                         % (2 * width, 2 * height, width, height), STEP_TIMEOUT,
                         "the canvas at twice %d x %d" % (width, height))
        print("at %d x %d CSS pixels the canvas has %d x %d" % (width, height, 2 * width, 2 * height))
    x, y, _ = tile_centre(browser, dump(page), 4)
    browser.tap(x, y)
    wait_for_screen(page, ACTIVITY_CLASSES[4], STEP_TIMEOUT)
    print("a finger on tile 4 opened activity 4")


def test_install(browser, server, page_dir):
    browser.network()
    page = Page(browser, free_play_url(server))
    browser.wait_for("Module.holidayFirstFrameAt > 0", STEP_TIMEOUT, "the first frame")
    manifest = browser.send("Page.getAppManifest")
    if manifest.get("errors"):
        fail("the app manifest has errors: %s" % manifest["errors"])
    data = json.loads(manifest["data"])
    for key, wanted in (("display", "fullscreen"), ("orientation", "landscape")):
        if data.get(key) != wanted:
            fail("the manifest's %s is %r, not %r" % (key, data.get(key), wanted))
    theme = browser.evaluate("document.querySelector('meta[name=theme-color]').content")
    if not data.get("name") or data.get("theme_color") != theme:
        fail("the manifest's name and theme colour: %r, %r (the page's %r)" % (data.get("name"),
                                                                            data.get("theme_color"), theme))
    for icon in data.get("icons", []):
        with open(os.path.join(page_dir, icon["src"].split("?")[0]), "rb") as f:
            width, height, _ = png_image.decode(f.read())
        if "%dx%d" % (width, height) != icon["sizes"]:
            fail("icon %s is %dx%d, not %s" % (icon["src"], width, height, icon["sizes"]))
    if not data.get("icons"):
        fail("the manifest names no icons")
    status = browser.evaluate("fetch(document.querySelector('link[rel=icon]').href).then(function (r) {"
                              " return r.status; })", await_promise=True)
    if status != 200:
        fail("the favicon answers %s" % status)
    print("manifest %r: %s, %s, %d icons that exist; favicon and theme colour %s"
          % (data["name"], data["display"], data["orientation"], len(data["icons"]), theme))
    deadline = time.monotonic() + LOAD_TIMEOUT
    while not (browser.evaluate("!!navigator.serviceWorker.controller") and cache_complete(browser)):
        if time.monotonic() > deadline:
            fail("the service worker never kept the whole game")
        time.sleep(0.25)
    no_failed_requests(browser)
    old = browser.evaluate("caches.keys()", await_promise=True)
    if old != ["holiday-" + browser.evaluate("HOLIDAY_BUILD.version")]:
        fail("the caches are %s" % old)

    # A new build (here: the same files under another version) takes over
    # once no page of the old one is open, with everything the old cache kept.
    worker = os.path.join(page_dir, "sw.js")
    with open(worker, encoding="utf-8") as f:
        text = f.read()
    with open(worker, "w", encoding="utf-8") as f:
        f.write(text.replace('"version":"', '"version":"next-', 1))
    installed = browser.evaluate("""navigator.serviceWorker.getRegistration().then(function (r) {
        return r.update().then(function () {
          var next = r.installing || r.waiting;
          return new Promise(function (done) {
            if (!next || next.state !== "installing") return done(!!next && next.state === "installed");
            next.addEventListener("statechange", function () {
              if (next.state !== "installing") done(next.state === "installed");
            });
          });
        });
      })""", await_promise=True)
    if not installed:
        fail("the new build's service worker did not install")
    browser.send("ServiceWorker.enable")
    browser.navigate("about:blank")

    def versions(status):
        return {v["versionId"] for method, params in browser.network_events()
                if method == "ServiceWorker.workerVersionUpdated" for v in params["versions"] if v["status"] == status}

    deadline = time.monotonic() + STEP_TIMEOUT
    while len(versions("activated")) < 2:
        if time.monotonic() > deadline:
            fail("the new build's service worker never took over: %s" % [
                (v["versionId"], v["status"]) for m, p in browser.network_events()
                if m == "ServiceWorker.workerVersionUpdated" for v in p["versions"]])
        time.sleep(0.1)
    browser.navigate(free_play_url(server))
    deadline = time.monotonic() + LOAD_TIMEOUT
    while True:
        try:
            now = browser.evaluate("caches.keys()", await_promise=True)
        except devtools.DevToolsError:
            now = None
        if now and len(now) == 1 and now[0].startswith("holiday-next-"):
            break
        if time.monotonic() > deadline:
            fail("the new build's cache never replaced the old one: %s" % now)
        time.sleep(0.25)
    if not cache_complete(browser):
        fail("the new build's cache lacks what the old one kept")
    print("a new build took over with a cache of its own (%s), the old one gone" % now[0])


SCENARIOS = {"first_frame": test_first_frame, "late_package": test_late_package, "offline": test_offline,
             "dense_screen": test_dense_screen, "install": test_install}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in SCENARIOS:
        print(__doc__)
        return 2
    scenario, built = sys.argv[1:]
    if not os.path.isfile(os.path.join(built, "index.html")) or not os.path.isfile(os.path.join(built, "holiday.wasm")):
        skip("no page in %s (the web tool chain is not installed: tools/setup-web, then make web)" % built)
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        skip("Chromium is not installed (tools/setup-web installs it)")
    # A copy of its own: the install scenario changes the service worker, and the page may be rebuilt meanwhile.
    work = tempfile.mkdtemp(prefix="holiday-web-app-")
    page_dir = os.path.join(work, "page")
    shutil.copytree(built, page_dir)
    server = serve(page_dir)
    try:
        with devtools.Chromium(chromium) as browser:
            SCENARIOS[scenario](browser, server, page_dir)
    finally:
        stop_serving(server)
        shutil.rmtree(work, ignore_errors=True)
    print("web app test (%s) passed" % scenario)
    return 0


if __name__ == "__main__":
    sys.exit(main())
