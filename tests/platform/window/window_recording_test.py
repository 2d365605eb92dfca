#!/usr/bin/env python3
"""The window's recording (--record), on a virtual X display of the test's
own, played with real input through xdotool.

  window_recording_test.py HOLIDAY session
      Taps, a drag, the wheel, the window minimised and restored, a rewarded
      video by the window's own host, Escape and the exit popup's "no", the
      window closed; at 800 x 600 with a fresh seed. Replayed headless, the
      recording prints the window's whole log (its event log, then its last
      scene), and the same again on another window size.
  window_recording_test.py HOLIDAY killed
      The window killed with SIGKILL mid-way: its recording replays up to
      its last frame, every event the window logged and its last scene.
  window_recording_test.py HOLIDAY crash
      A test build crashing on purpose (HOLIDAY_CRASH_IN_FRAME): the
      recording is closed and a line says where; the window's next start
      says once that it is there; it replays to the frame before the crash.

Every step waits for what the window shows (its recording, its log), never
for a length of time. Skips (status 77) when Xvfb or xdotool is missing.
HOLIDAY_SMOKE_PRELOAD names libraries the program keeps loaded (sanitizer
builds' leak checker)."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "record"))
import recorded_play  # noqa: E402

SKIP = 77
WIDTH, HEIGHT = 800, 600
DESIGN = (1024, 768)
CRASH_FRAME = 900


def fail(reason):
    print("window recording test FAILED: " + reason)
    sys.exit(1)


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


class Display:
    """Xvfb on a free display number (it writes the number once it accepts connections)."""

    def __init__(self, work):
        ready_read, ready_write = os.pipe()
        log = os.path.join(work, "xvfb.log")
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(ready_write), "-screen", "0", "1280x1024x24",
                                        "-nolisten", "tcp"], pass_fds=(ready_write,),
                                       stdout=subprocess.DEVNULL, stderr=open(log, "w"))
        os.close(ready_write)
        with os.fdopen(ready_read) as ready:
            number = ready.readline().strip()
        if not number:
            fail("Xvfb did not start: " + read(log))
        self.name = ":" + number
        # xdotool's; the program's has what it keeps loaded too.
        self.environment = dict(os.environ, DISPLAY=self.name)
        self.program_environment = dict(self.environment, SDL_AUDIODRIVER="dummy",
                                        LD_PRELOAD=os.environ.get("HOLIDAY_SMOKE_PRELOAD", ""))

    def close(self):
        self.server.terminate()
        self.server.wait()


class Window(recorded_play.Player):
    """The program's window on the display, played with xdotool; its recording and log read as they fill."""

    def __init__(self, holiday, display, work, environment=None):
        self.display = display
        self.recording_path = os.path.join(work, "session.script")
        self.log_path = os.path.join(work, "log.jsonl")
        self.err_path = os.path.join(work, "err.txt")
        self.process = subprocess.Popen(
            [holiday, "--window", "%dx%d" % (WIDTH, HEIGHT), "--data-dir", os.path.join(work, "data"),
             "--record", self.recording_path, "--log", self.log_path],
            env=dict(display.program_environment, **(environment or {})), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=open(self.err_path, "w"))
        self.id = None
        self.until(self.found, "the window to open")

    def fail(self, reason):
        fail(reason)

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.display.environment, check=True,
                              stdout=subprocess.PIPE, timeout=recorded_play.STEP_TIMEOUT)

    def found(self):
        ids = subprocess.run(["xdotool", "search", "--name", "^Holiday activities$"], stdout=subprocess.PIPE,
                             env=self.display.environment, timeout=recorded_play.STEP_TIMEOUT).stdout.split()
        self.id = ids[0].decode() if ids else None
        return bool(ids)

    def check(self, what):
        if self.process.poll() is not None:
            fail("the program ended (status %s) while waiting for %s: %s"
                 % (self.process.returncode, what, read(self.err_path)[-2000:]))

    def recording(self):
        return read(self.recording_path)

    def logged(self, fragment):
        return fragment in read(self.log_path)

    def log_lines(self):
        """The log's whole lines (a kill may leave a part of one)."""
        text = read(self.log_path)
        return text[:text.rfind("\n") + 1].splitlines()

    # --- real input, at design points (y up) stretched over the window

    def point(self, x, y):
        self.xdotool("mousemove", "--window", self.id, round(x * WIDTH / DESIGN[0]),
                     round((DESIGN[1] - y) * HEIGHT / DESIGN[1]))

    def press(self, x, y):
        self.point(x, y)
        self.xdotool("mousedown", 1)

    def move(self, x, y):
        self.point(x, y)

    def release(self, x, y):
        self.point(x, y)
        self.xdotool("mouseup", 1)

    def turn_wheel(self, x, y, notches):
        self.point(x, y)
        self.xdotool("click", "--repeat", notches, "--delay", 30, 5)

    # No window manager runs here: unmapping the window is what minimising does to it.
    def send_away(self):
        self.xdotool("windowunmap", "--sync", self.id)

    def bring_back(self):
        self.xdotool("windowmap", "--sync", self.id)
        self.xdotool("windowfocus", "--sync", self.id)

    def press_escape(self):
        self.xdotool("key", "Escape")

    def end(self, how):
        self.process.send_signal(how)
        self.process.wait(timeout=recorded_play.STEP_TIMEOUT)
        return self.process.returncode


def time_of(line):
    return float(re.match(r'\{"t":([0-9.]+)', line).group(1))


def session(holiday, display, work):
    window = Window(holiday, display, work)
    recorded_play.to_the_level_list(window)
    recorded_play.a_rewarded_video_and_the_exit_popup(window)
    # A desktop's session ending closes the window (SDL hears SIGTERM as that).
    status = window.end(signal.SIGTERM)
    if status != 0:
        fail("the window ended with status %d: %s" % (status, read(window.err_path)[-2000:]))
    recording = window.recording()
    missing = recorded_play.lines_missing(recording, (
        "window %d %d" % (WIDTH, HEIGHT), "saved none", "reward loaded", "host isLoadinterstitialAd YES",
        "reward earned", "background", "foreground", "key escape down", "quit"))
    if missing or not re.search(r"^seed \d+$", recording, re.MULTILINE):
        fail("the recording has no line '%s':\n%s" % (missing or "seed N", recording[:3000]))
    log = window.log_lines()
    for size in ([], ["--window", "1280x720"]):
        problem = recorded_play.difference(log, recorded_play.replay(holiday, recording, size))
        if problem:
            fail("the replay%s is not the window's session: %s" % (" at 1280x720" if size else "", problem))
    print("the window's session (%d frames, %d log lines) replayed headless to the same events and scene, "
          "at its own size whatever the replay's" % (recorded_play.frames_reached(recording), len(log)))


def killed(holiday, display, work):
    window = Window(holiday, display, work)
    recorded_play.to_the_level_list(window)
    window.wait_frames(30)
    window.end(signal.SIGKILL)
    recording = window.recording()
    log = window.log_lines()
    replayed = recorded_play.replay(holiday, recording)
    events = [line for line in replayed if '"stack"' not in line]
    problem = recorded_play.difference(log, events[:len(log)])
    if problem:
        fail("the replay does not give every event the window logged: " + problem)
    if '"stack"' not in replayed[-1] or time_of(replayed[-1]) < time_of(log[-1]):
        fail("the replay ends at %s, before the window's last event at %s" % (replayed[-1][:20], log[-1][:20]))
    print("killed at frame %d: the replay gives the window's %d logged events and its scene at %.4f s"
          % (recorded_play.frames_reached(recording), len(log), time_of(replayed[-1])))


def crash(holiday, display, work):
    window = Window(holiday, display, work, environment={"HOLIDAY_CRASH_IN_FRAME": str(CRASH_FRAME)})
    window.until(lambda: window.logged('"scene":"HelloWorld"'), "the main menu")
    # A tap, unwaited for: the crash comes when it comes.
    window.point(403, 233)
    window.xdotool("click", 1)
    window.process.wait(timeout=recorded_play.STEP_TIMEOUT)
    err = read(window.err_path)
    recording = window.recording()
    said = "holiday: the game crashed (SIGSEGV); the recording of this session so far is closed in %s\n" % (
        window.recording_path)
    if said not in err:
        fail("no line says where the recording is: " + err[-2000:])
    closing = "# the game stopped here with SIGSEGV after frame %d\nat %d\nevents\ndump\n" % (
        CRASH_FRAME - 1, CRASH_FRAME - 1)
    if not recording.endswith(closing):
        fail("the recording is not closed:\n" + recording[-600:])
    replayed = recorded_play.replay(holiday, recording)
    if time_of(replayed[-1]) != round((CRASH_FRAME - 1) / 60, 4):
        fail("the replay does not reach frame %d: %s" % (CRASH_FRAME - 1, replayed[-1][:80]))

    # The next start says so once; the one after it, no more.
    script = os.path.join(work, "one_frame.script")
    with open(script, "w") as f:
        f.write("frames 1\n")
    notice = "holiday: the last session crashed (SIGSEGV); its recording is kept in " + window.recording_path
    for start, expected in ((1, True), (2, False)):
        done = subprocess.run([holiday, "--script", script, "--data-dir", os.path.join(work, "data")],
                              env=display.program_environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              timeout=recorded_play.STEP_TIMEOUT)
        told = notice in done.stderr.decode()
        if done.returncode != 0 or told != expected:
            fail("start %d after the crash: status %d, %s the notice: %s" % (
                start, done.returncode, "said" if told else "did not say", done.stderr.decode()[-1000:]))
    print("the crash closed its recording, said where it is, and the next start said so once")


SCENARIOS = {"session": session, "killed": killed, "crash": crash}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        print(__doc__)
        return 2
    holiday, scenario = sys.argv[1:]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("%s is not installed (tools/setup-deps installs it): the window recording test is skipped" % tool)
            return SKIP
    work = tempfile.mkdtemp(prefix="holiday-window-recording-")
    display = Display(work)
    try:
        SCENARIOS[scenario](holiday, display, work)
    except AssertionError as problem:
        fail(str(problem))
    finally:
        display.close()
    shutil.rmtree(work, ignore_errors=True)
    print("window recording test (%s) passed" % scenario)
    return 0


if __name__ == "__main__":
    sys.exit(main())
