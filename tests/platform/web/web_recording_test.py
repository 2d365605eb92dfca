#!/usr/bin/env python3
"""The web page's recording (?record), in headless Chromium.

  web_recording_test.py PAGE_DIR HOLIDAY

A session played with the browser's own input, sent over the DevTools
protocol: the mouse's taps and a drag, the wheel, the tab hidden and shown
again (another tab opened over it), a rewarded video by the page's own
host, Escape and the exit popup's "no"; its packages arrive while it plays.
The page writes its event log on the console (?log). Hidden once more, the
page goes still; its recording, read from the browser's storage, replayed
headless by the native program HOLIDAY, prints the page's very event log
and its last scene. Reloaded, the page offers the recording for download.

Every step waits for what the page shows (its console, its recording),
never for a length of time. Skips (status 77, with the reason) when the page
is not built or Chromium is not installed."""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "record"))
import devtools  # noqa: E402
import recorded_play  # noqa: E402
from web_page_test import LOAD_TIMEOUT, SKIP, serve  # noqa: E402

DESIGN_HEIGHT = 768


def fail(reason):
    print("web recording test FAILED: " + reason)
    sys.exit(1)


class Page(recorded_play.Player):
    """The page under play, with the browser's own input at design points (y up) on its 1024 x 768; its
    console's JSON lines (the event log) kept in order."""

    def __init__(self, browser):
        self.browser = browser
        self.log = []
        self.other = []
        self.tab = None

    def fail(self, reason):
        fail(reason)

    def check(self, what):
        pass

    def pause(self):
        # Waiting, the console is read: what the page writes there is its log.
        for line in self.browser.console_lines(0.02):
            if line.startswith("uncaught:") or "Aborted" in line:
                fail("the page stopped: " + line)
            (self.log if line.startswith("{") else self.other).append(line)
            return

    def logged(self, fragment):
        return any(fragment in line for line in self.log)

    def recording(self):
        return self.browser.evaluate("HolidayRecordings.latest().then(function (r) { return r ? r.text() : ''; })",
                                     await_promise=True)

    def mouse(self, kind, x, y, held=True):
        self.browser.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": DESIGN_HEIGHT - y,
                                                       "button": "left" if held else "none",
                                                       "buttons": 1 if held else 0, "clickCount": 1})

    def press(self, x, y):
        self.mouse("mouseMoved", x, y, held=False)
        self.mouse("mousePressed", x, y)

    def move(self, x, y):
        self.mouse("mouseMoved", x, y)

    def release(self, x, y):
        self.mouse("mouseReleased", x, y)

    def turn_wheel(self, x, y, notches):
        for _ in range(notches):
            self.browser.send("Input.dispatchMouseEvent", {"type": "mouseWheel", "x": x, "y": DESIGN_HEIGHT - y,
                                                           "deltaX": 0, "deltaY": 100})

    # Another tab over the page hides it: the game goes to the background.
    def send_away(self):
        self.tab = self.browser.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]

    def bring_back(self):
        self.browser.send("Target.closeTarget", {"targetId": self.tab}, session=False)

    def press_escape(self):
        self.browser.press("Escape", "Escape", 27)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    page_dir, holiday = sys.argv[1:]
    if not os.path.isfile(os.path.join(page_dir, "index.html")) or not os.path.isfile(os.path.join(page_dir, "holiday.wasm")):
        print("web recording test skipped: no page in %s (tools/setup-web, then make web)" % page_dir)
        return SKIP
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("web recording test skipped: Chromium is not installed (tools/setup-web installs it)")
        return SKIP
    server = serve(page_dir)
    url = "http://127.0.0.1:%d/index.html?record&log" % server.server_address[1]
    try:
        with devtools.Chromium(chromium) as browser:
            browser.navigate(url)
            browser.wait_for("typeof Module === 'object' && document.getElementById('message').textContent === "
                             "'Tap to start'", LOAD_TIMEOUT, "the page to load")
            browser.click(browser.width / 2, browser.height / 2)
            page = Page(browser)
            recorded_play.to_the_level_list(page)
            recorded_play.a_rewarded_video_and_the_exit_popup(page)
            # Hidden, the page plays no frame more: its log and recording stand still.
            page.heard("background", 1, page.send_away)
            browser.evaluate("Module._holiday_dump()")
            page.until(lambda: page.log and '"stack"' in page.log[-1], "the page's dump")
            recording = page.recording()
            missing = recorded_play.lines_missing(recording, (
                "window 1024 768", "saved none", "assets waiting 0 Main menu", "assets arrived Main menu",
                "reward loaded", "host isLoadinterstitialAd YES", "reward earned", "key escape down"))
            if missing:
                fail("the recording has no line '%s':\n%s" % (missing, recording[:3000]))
            problem = recorded_play.difference(page.log, recorded_play.replay(holiday, recording))
            if problem:
                fail("the replay is not the page's session: " + problem)
            print("the page's session (%d frames, %d log lines) replayed headless to the same events and scene"
                  % (recorded_play.frames_reached(recording), len(page.log)))

            page.heard("foreground", 1, page.bring_back)
            browser.send("Page.reload", {"ignoreCache": False})
            browser.wait_for("document.getElementById('recording').classList.contains('offered')", LOAD_TIMEOUT,
                             "the reloaded page to offer the recording")
            if not page.recording().startswith(recording[:recording.rfind("\nat ")]):
                fail("the recording kept in the browser is not the session's")
            print("reloaded, the page offers the recording it kept: %s"
                  % browser.evaluate("document.getElementById('recording').textContent"))
    except AssertionError as problem:
        fail(str(problem))
    finally:
        server.shutdown()
    print("web recording test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
