"""What the window's and the web page's recording tests share: the session
they play, with the player's input and what they wait for; and the
recording replayed headless by the native program, its lines held against
the session's own log (the event log as it filled, then the last scene's
dump). Every step waits for what the game shows (its recording, its log),
never for a length of time."""

import os
import re
import subprocess
import tempfile
import time

# How long a step may take to show, on a loaded machine.
STEP_TIMEOUT = 120


def frames_reached(recording):
    """The frame the recording's closing lines reach (its last `at` line)."""
    found = re.findall(r"^at (\d+)$", recording, re.MULTILINE)
    return int(found[-1]) if found else 0


def count(recording, line):
    """How many lines of the recording are `line`, or start with it and a space."""
    return sum(1 for l in recording.splitlines() if l == line or l.startswith(line + " "))


class Player:
    """Plays the game through a runner's own input. A runner gives:
    recording() and logged(fragment), what the game has shown so far;
    check(what), which fails when the game went away while waiting for
    `what`; the input at design points (y up): press(x, y), move(x, y),
    release(x, y), turn_wheel(x, y, notches) towards the player,
    send_away() and bring_back() (the app to the background and back),
    press_escape()."""

    def fail(self, reason):
        raise AssertionError(reason)

    def until(self, condition, what):
        deadline = time.monotonic() + STEP_TIMEOUT
        while not condition():
            self.check(what)
            if time.monotonic() > deadline:
                self.fail("timed out waiting for %s; the recording ends:\n%s" % (what, self.recording()[-800:]))
            self.pause()

    def pause(self):
        time.sleep(0.02)

    def frames(self):
        return frames_reached(self.recording())

    def wait_frames(self, more):
        """Lets `more` frames of game time pass."""
        target = self.frames() + more
        self.until(lambda: self.frames() >= target, "frame %d" % target)

    def heard(self, line, more, action):
        """Does `action`, then waits until the recording holds `more` lines `line` beyond those it had."""
        target = count(self.recording(), line) + more
        action()
        self.until(lambda: count(self.recording(), line) >= target, "%d more '%s' lines" % (more, line))

    def tap(self, x, y):
        self.heard("touch began", 1, lambda: self.press(x, y))
        self.heard("touch ended", 1, lambda: self.release(x, y))

    def drag(self, x, y0, y1, steps):
        self.heard("touch began", 1, lambda: self.press(x, y0))
        for i in range(1, steps + 1):
            self.heard("touch moved", 1, lambda: self.move(x, y0 + (y1 - y0) * i / steps))
        self.heard("touch ended", 1, lambda: self.release(x, y1))

    def wheel(self, x, y, notches):
        self.heard("scroll", notches, lambda: self.turn_wheel(x, y, notches))

    def away_and_back(self):
        self.heard("background", 1, self.send_away)
        self.heard("foreground", 1, self.bring_back)

    def back_key(self):
        self.heard("key escape up", 1, self.press_escape)


def to_the_level_list(player):
    player.until(lambda: player.logged('"scene":"HelloWorld"'), "the main menu")
    player.wait_frames(90)
    player.tap(403, 233)
    player.until(lambda: player.logged('"scene":"LevelScreenScrollNew"'), "the level list")
    player.wait_frames(180)
    # Pulled down at its start, the list stays there.
    player.drag(600, 450, 150, 10)
    player.wait_frames(120)


def a_rewarded_video_and_the_exit_popup(player):
    """From the level list: down to the dress-up with the wheel, the app sent
    away and back on the way; a locked hat unlocked by the host's video;
    Escape and the exit popup's "no"."""
    # Eight notches take the list to its end, where the dress-up's tile is.
    player.wheel(600, 400, 8)
    player.wait_frames(60)
    player.away_and_back()
    player.wait_frames(60)
    player.tap(605, 210)
    player.until(lambda: player.logged('"scene":"Dressup"'), "the dress-up")
    player.wait_frames(150)
    # The hats, a locked hat, watch: the runner's host plays its 3 s video.
    player.tap(90, 585)
    player.wait_frames(72)
    player.tap(925, 355)
    player.wait_frames(42)
    player.tap(414, 210)
    player.until(lambda: player.logged('"key":"dressup_key_1","value":1'), "the video's reward to unlock the hats")
    player.back_key()
    player.wait_frames(60)
    player.tap(601, 238)  # the exit popup's "no"
    player.wait_frames(60)


def lines_missing(recording, lines):
    """The first of `lines` the recording does not hold, or None."""
    return next((line for line in lines if count(recording, line) == 0), None)


def replay(holiday, recording, extra=()):
    """The lines `holiday --headless --script` prints for the recording text."""
    with tempfile.TemporaryDirectory(prefix="holiday-replay-") as work:
        script = os.path.join(work, "session.script")
        with open(script, "w") as f:
            f.write(recording)
        done = subprocess.run([holiday, "--headless", "--script", script, "--data-dir", os.path.join(work, "data")]
                              + list(extra), stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        if done.returncode != 0:
            raise AssertionError("the replay ended with status %d: %s" % (done.returncode, done.stderr.decode()[-2000:]))
        if os.path.exists(os.path.join(work, "data", "UserDefault.xml")):
            raise AssertionError("the replay wrote into its data folder")
        return done.stdout.decode().splitlines()


def difference(session, replayed):
    """None when the replay printed the session's very lines; else where they part."""
    for i, (a, b) in enumerate(zip(session, replayed)):
        if a != b:
            return "line %d differs:\n  session: %s\n  replay:  %s" % (i + 1, a[:400], b[:400])
    if len(session) != len(replayed):
        return "the session has %d lines, the replay %d; the first extra: %s" % (
            len(session), len(replayed), (session + replayed)[min(len(session), len(replayed))][:400])
    return None
