#!/usr/bin/env python3
"""The game's web page (make web) in headless Chromium.

  web_page_test.py screenshots PAGE_DIR HOLIDAY
      The splash at 3 s and the main menu, pictured in the browser, against
      the same frames rendered off screen by the native program HOLIDAY.
  web_page_test.py reload PAGE_DIR HOLIDAY
      Activity 4 opened from the level list, the page reloaded: tile 4's NEW
      tag is gone, read back from the browser's storage.
  web_page_test.py video PAGE_DIR HOLIDAY
      A rewarded video played by the page's own host, under its overlay,
      unlocks the dress-up's hats.

The page is served from PAGE_DIR on 127.0.0.1 and driven by its ?script=
argument. Skips (status 77, with the reason) when the page is not built or
Chromium is not installed: tools/setup-web, then make web."""

import email.utils
import functools
import gzip
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import png_image  # noqa: E402

SKIP = 77
# How long the page may take to load and each step to come.
LOAD_TIMEOUT = 60
STEP_TIMEOUT = 60
# A pixel counts as different beyond this much in a channel (of 255): the
# browser draws with WebGL, the native renders with SDL's software renderer,
# and the two round and filter differently.
PIXEL_THRESHOLD = 48
# At most this share of pixels may differ, and this mean difference.
MAX_DIFFERENT_SHARE = 0.01
MAX_MEAN_DIFFERENCE = 1.5

# The game's design screen, and a phone's screen held sideways.
DESIGN = (1024, 768)
PHONE_LANDSCAPE = (960, 540)

# The host answers as the script says, in the page as in the native program
# (the page's own host would have its ads ready on its own after 3 s).
SPLASH_AND_MENU = """\
host isLoadinterstitialAd
host isIconLoaded YES
wait 3
screenshot splash_3s
host isLoadinterstitialAd YES
wait 6
screenshot main_menu
"""

# The level list once its opening scroll has settled, pictured as a dump
# (where tile 4 is, whether it shows NEW).
OPEN_LEVEL_LIST = """\
host isLoadinterstitialAd YES
wait 9
tap 403 233
wait 3
dump
"""


# The page's own host: its rewarded video is ready at start. Down the level
# list to the dress-up; its hat icon, a locked hat, watch; half way through
# the 3 s video a screenshot, then the reward.
WATCH_A_VIDEO = """\
wait 10
tap 403 233
wait 1
drag 600 150 600 450 30
wait 2
tap 605 210
wait 2.5
tap 90 585
wait 1.2
tap 925 355
wait 0.7
tap 414 210
wait 1.5
screenshot video
wait 2.5
events
"""
# The video overlay's bar (platform/window/video_overlay.h: 600 x 24, centred,
# its bottom at 42% of the height), on the 1024 x 768 page: y rows down.
BAR_ROW = 768 - int(768 * 0.42) - 12
BAR_FILL = (255, 200, 40)


def skip(reason):
    print("web page test skipped: " + reason)
    sys.exit(SKIP)


def fail(reason):
    print("web page test FAILED: " + reason)
    sys.exit(1)


# What a web server set up for the page compresses: code and text. The
# packages go as they are (their pictures and sounds compress no further).
COMPRESSED = (".html", ".js", ".wasm", ".json", ".webmanifest")


class PageHandler(http.server.SimpleHTTPRequestHandler):
    """The page served as a web server does: gzip (level 6) where the browser
    accepts it, and "not modified" for what the browser already has."""
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                             ".webmanifest": "application/manifest+json"})
    compressed = {}  # (path, modified) -> gzip bytes

    def send_head(self):
        path = self.translate_path(self.path)
        if (not path.endswith(COMPRESSED) or not os.path.isfile(path)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(http.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        key = (path, modified)
        if key not in self.compressed:
            with open(path, "rb") as f:
                self.compressed[key] = gzip.compress(f.read(), compresslevel=6)
        body = self.compressed[key]
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, *args):
        pass


class CountingWriter:
    """The connection's writer, adding up what the server sends (headers and bodies)."""

    def __init__(self, out, server):
        self.out, self.server = out, server

    def write(self, data):
        with self.server.count_lock:
            self.server.bytes_sent += len(data)
        return self.out.write(data)

    def __getattr__(self, name):
        return getattr(self.out, name)


class CountingHandler(PageHandler):
    def setup(self):
        super().setup()
        self.wfile = CountingWriter(self.wfile, self.server)


def serve(directory):
    """The page from `directory` on 127.0.0.1; server.bytes_sent counts what went out."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(CountingHandler, directory=directory))
    server.bytes_sent = 0
    server.count_lock = threading.Lock()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def stop_serving(server):
    """The server goes away: nothing answers at its address any more."""
    server.shutdown()
    server.server_close()


def page_url(server, script):
    query = urllib.parse.urlencode({"seed": "1", "script": script})
    return "http://127.0.0.1:%d/index.html?%s" % (server.server_address[1], query)


class Page:
    """The page open in the browser, its console followed line by line."""

    def __init__(self, browser, url):
        """Opens `url` (None: the page is already loading) and taps its cover."""
        self.browser = browser
        self.lines = []
        if url:
            browser.navigate(url)
        browser.wait_for("typeof Module === 'object' && !document.getElementById('cover').classList.contains('hidden')"
                         " && document.getElementById('message').textContent === 'Tap to start'",
                         LOAD_TIMEOUT, "the page to load")
        browser.click(browser.width / 2, browser.height / 2)

    def wait_line(self, wanted):
        for line in self.browser.console_lines(STEP_TIMEOUT):
            self.lines.append(line)
            if line.startswith("uncaught:") or "Aborted" in line:
                fail("the page stopped: " + line)
            if line == wanted:
                return
        fail("the page never printed %r; it printed:\n  %s" % (wanted, "\n  ".join(self.lines[-30:])))

    def screenshot(self, name):
        self.wait_line("holiday: screenshot " + name)
        shot = self.browser.screenshot()
        self.browser.evaluate("Module._holiday_resume()")
        return shot


def native_renders(holiday, script, work):
    with open(os.path.join(work, "native.script"), "w") as f:
        f.write(script)
    shots = os.path.join(work, "native")
    subprocess.run([holiday, "--headless", "--script", os.path.join(work, "native.script"), "--screenshot-dir", shots,
                    "--data-dir", os.path.join(work, "data"), "--seed", "1"], check=True, stdout=subprocess.DEVNULL)
    return shots


def test_screenshots(browser, server, holiday, work):
    page = Page(browser, page_url(server, SPLASH_AND_MENU))
    # The tap on the cover let the sound start: SDL2_mixer's audio context runs.
    browser.wait_for("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'",
                     STEP_TIMEOUT, "the sound to start after the tap")
    web = {name: page.screenshot(name) for name in ("splash_3s", "main_menu")}
    shots = native_renders(holiday, SPLASH_AND_MENU, work)
    for name, png in web.items():
        with open(os.path.join(work, "web_" + name + ".png"), "wb") as f:
            f.write(png)
        with open(os.path.join(shots, name + ".png"), "rb") as f:
            native = png_image.decode(f.read())
        mean, share = png_image.difference(png_image.decode(png), native, PIXEL_THRESHOLD)
        print("%s: mean difference %.2f of 255, %.2f%% of pixels off by more than %d"
              % (name, mean, 100 * share, PIXEL_THRESHOLD))
        if mean > MAX_MEAN_DIFFERENCE or share > MAX_DIFFERENT_SHARE:
            fail("the browser's %s differs from the native render (pictures kept in %s)" % (name, work))
    # The browser's Escape is the back key: on the main menu it ends the game,
    # and the page offers to play again.
    page.wait_line("holiday: script finished")
    browser.press("Escape", "Escape", 27)
    browser.wait_for("!document.getElementById('cover').classList.contains('hidden')"
                     " && document.getElementById('message').textContent === 'Tap to play again'",
                     STEP_TIMEOUT, "the main menu's back key to end the game")
    print("Escape on the main menu ended the game; the page offers to play again")
    warned = [line for line in page.lines if "no sound" in line or "cannot decode" in line]
    if warned:
        fail("the page's sound is missing: " + warned[0])


def level_list_tile(dump_line, activity):
    """(tile box, NEW tag shown) of an activity's tile in a scene dump of the level list."""
    def find(node):
        if node.get("image") == "holiday_new_level_%d.png" % activity:
            tags = [c for c in node.get("children", []) if c.get("image", "").startswith("NewTag")]
            if len(tags) != 1:
                fail("tile %d has %d NEW tags" % (activity, len(tags)))
            return node["world"], tags[0]["visible"]
        for child in node.get("children", []):
            found = find(child)
            if found:
                return found
        return None

    dump = json.loads(dump_line)
    for scene in dump["stack"]:
        found = find(scene)
        if found:
            return found
    fail("no tile %d in the dump" % activity)


def last_dump(page):
    dumps = [line for line in page.lines if line.startswith('{"t"')]
    if not dumps:
        fail("the script printed no dump")
    return dumps[-1]


def settle_saves(browser):
    """Waits for the syncs under way; returns how many succeeded so far."""
    browser.wait_for("!Module.holidaySync.running", STEP_TIMEOUT, "the storage sync")
    sync = browser.evaluate("Module.holidaySync")
    if sync["failed"]:
        fail("%d syncs of the saved progress failed" % sync["failed"])
    return sync["saved"]


def test_reload(browser, server, holiday, work):
    url = page_url(server, OPEN_LEVEL_LIST)
    page = Page(browser, url)
    page.wait_line("holiday: script finished")
    (x, y, w, h), shown = level_list_tile(last_dump(page), 4)
    if not shown:
        fail("tile 4 has no NEW tag on a fresh profile")
    saved = settle_saves(browser)
    # A phone's screen held sideways: the canvas follows the window, and the
    # design stretches over it (exact fit).
    browser.resize(*PHONE_LANDSCAPE)
    browser.wait_for("canvas.width === %d && canvas.height === %d" % PHONE_LANDSCAPE, STEP_TIMEOUT,
                     "the canvas to follow the window")
    # The player's own finger (the script is over), design points (y up) stretched onto the page.
    centre_x = (x + w / 2) * browser.width / DESIGN[0]
    centre_y = (DESIGN[1] - (y + h / 2)) * browser.height / DESIGN[1]
    if not (0 < centre_x < browser.width and 0 < centre_y < browser.height):
        fail("tile 4 lies off the screen at %.0f, %.0f" % (centre_x, centre_y))
    browser.tap(centre_x, centre_y)
    browser.wait_for("Module.holidaySync.saved > %d && !Module.holidaySync.running" % saved, STEP_TIMEOUT,
                     "activity 4's first play to be saved")
    settle_saves(browser)
    browser.send("Page.reload", {"ignoreCache": False})
    page = Page(browser, None)
    page.wait_line("holiday: script finished")
    if level_list_tile(last_dump(page), 4)[1]:
        fail("tile 4 still shows its NEW tag after the reload")
    print("tile 4's NEW tag: shown on a fresh profile, gone after activity 4 and a reload")

    # The browser's storage refusing the next save: said on the console, never counted as saved.
    saved = settle_saves(browser)
    browser.evaluate("FS.lookupPath('/data').node.mount.type.syncfs ="
                     " function (mount, populate, done) { done(new Error('quota exceeded')); }")
    before = len(page.lines)
    browser.click(centre_x, centre_y)  # the mouse, this time
    page.wait_line("holiday: progress NOT saved: the browser's storage refused it (Error: quota exceeded)")
    sync = browser.evaluate("Module.holidaySync")
    if sync["failed"] != 1 or sync["saved"] != saved or "holiday: progress saved" in page.lines[before:]:
        fail("a refused sync was counted as saved: %s (before: %d saved)" % (sync, saved))
    print("a refused sync: reported on the console, not counted as saved")


def test_video(browser, server, holiday, work):
    page = Page(browser, page_url(server, WATCH_A_VIDEO))
    width, _, rgb = png_image.decode(page.screenshot("video"))
    page.wait_line("holiday: script finished")
    events = "\n".join(page.lines)
    if '"method":"RewardVideoAD"' not in events:
        fail("the watch button did not ask the host for a video")
    if '"key":"dressup_key_1","value":1' not in events:
        fail("the video's reward did not unlock the hats")

    def pixel(x, y):
        i = 3 * (y * width + x)
        return tuple(rgb[i:i + 3])

    filled, unfilled = pixel(212 + 30, BAR_ROW), pixel(812 - 30, BAR_ROW)
    if max(abs(a - b) for a, b in zip(filled, BAR_FILL)) > 24 or max(abs(a - b) for a, b in zip(unfilled, BAR_FILL)) < 60:
        fail("no half-filled video bar on the page: %s at its start, %s at its end" % (filled, unfilled))
    print("the page's host played a rewarded video under its overlay, and the reward unlocked the hats")


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in SCENARIOS:
        print(__doc__)
        return 2
    scenario, page_dir, holiday = sys.argv[1:]
    if not os.path.isfile(os.path.join(page_dir, "index.html")) or not os.path.isfile(os.path.join(page_dir, "holiday.wasm")):
        skip("no page in %s (the web tool chain is not installed: tools/setup-web, then make web)" % page_dir)
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        skip("Chromium is not installed (tools/setup-web installs it)")
    work = tempfile.mkdtemp(prefix="holiday-web-test-")
    server = serve(page_dir)
    try:
        with devtools.Chromium(chromium) as browser:
            SCENARIOS[scenario](browser, server, holiday, work)
    finally:
        server.shutdown()
    print("web page test (%s) passed" % scenario)
    shutil.rmtree(work, ignore_errors=True)
    return 0


SCENARIOS = {"screenshots": test_screenshots, "reload": test_reload, "video": test_video}

if __name__ == "__main__":
    sys.exit(main())
