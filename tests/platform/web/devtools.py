"""Headless Chromium driven over the DevTools protocol on a pipe
(--remote-debugging-pipe: requests on fd 3, answers and events on fd 4,
each message JSON ended by a NUL byte), so no port is opened for it."""

import base64
import fcntl
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time


def chromium_flags(user_data_dir, width, height):
    flags = [
        "--headless",
        # WebGL on the software rasteriser: no GPU on a build machine.
        "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
        "--disable-quic", "--no-first-run", "--no-default-browser-check",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--mute-audio", "--hide-scrollbars",
        "--user-data-dir=" + user_data_dir,
        "--window-size=%d,%d" % (width, height),
        "--remote-debugging-pipe",
    ]
    # Chromium's sandbox refuses to start as root.
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


class DevToolsError(RuntimeError):
    pass


class Chromium:
    """One headless browser with a fresh profile and one page in it."""

    def __init__(self, executable, width=1024, height=768):
        self.width, self.height = width, height
        self.profile = tempfile.mkdtemp(prefix="holiday-chromium-")
        to_browser, self._requests = os.pipe()
        self._answers, from_browser = os.pipe()
        # Above the low numbers, so that moving them to 3 and 4 clobbers nothing.
        keep = [fcntl.fcntl(to_browser, fcntl.F_DUPFD, 10), fcntl.fcntl(from_browser, fcntl.F_DUPFD, 10)]

        def move_pipes():
            os.dup2(keep[0], 3)
            os.dup2(keep[1], 4)

        self.log = open(os.path.join(self.profile, "chromium.log"), "w+b")
        self.process = subprocess.Popen(
            [executable] + chromium_flags(self.profile, width, height) + ["about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
            preexec_fn=move_pipes, pass_fds=(3, 4), close_fds=True)
        for fd in keep + [to_browser, from_browser]:
            os.close(fd)
        self._next_id = 0
        self._replies = {}
        self._events = queue.Queue()
        self._network = []
        self._lock = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.session = self._attach_to_page()

    # --- the protocol

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self._answers, 1 << 16)
            if not chunk:
                with self._lock:
                    self._replies[None] = "closed"
                    self._lock.notify_all()
                return
            pending += chunk
            while b"\0" in pending:
                raw, pending = pending.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self._lock:
                        self._replies[message["id"]] = message
                        self._lock.notify_all()
                elif message.get("method", "").startswith(("Network.", "ServiceWorker.")):
                    with self._lock:
                        self._network.append((message["method"], message.get("params", {})))
                else:
                    self._events.put(message)

    def send(self, method, params=None, session=True, timeout=30):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        os.write(self._requests, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._replies:
                if None in self._replies:
                    raise DevToolsError("Chromium closed the pipe: " + self.browser_log())
                left = deadline - time.monotonic()
                if left <= 0:
                    raise DevToolsError("no answer to " + method)
                self._lock.wait(left)
            reply = self._replies.pop(ident)
        if "error" in reply:
            raise DevToolsError("%s: %s" % (method, reply["error"]))
        return reply.get("result", {})

    def _attach_to_page(self):
        self.session = None
        deadline = time.monotonic() + 30
        while True:
            targets = self.send("Target.getTargets", session=False)["targetInfos"]
            pages = [t for t in targets if t["type"] == "page"]
            if pages:
                break
            if time.monotonic() > deadline:
                raise DevToolsError("Chromium opened no page")
            time.sleep(0.05)
        attached = self.send("Target.attachToTarget", {"targetId": pages[0]["targetId"], "flatten": True},
                             session=False)
        self.session = attached["sessionId"]
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.resize(self.width, self.height)
        return self.session

    def resize(self, width, height, scale=1):
        """The page's viewport, in CSS pixels at `scale` device pixels each."""
        self.width, self.height = width, height
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})

    def network(self, offline=False, bits_per_second=None, latency_ms=0):
        """The page's connection: offline, or throttled to a speed and a latency (None: as fast as it goes)."""
        self.send("Network.enable")
        rate = bits_per_second / 8 if bits_per_second else -1
        self.send("Network.emulateNetworkConditions", {"offline": offline, "latency": latency_ms,
                                                        "downloadThroughput": rate, "uploadThroughput": rate})

    def network_events(self):
        """The Network and ServiceWorker domains' events so far, oldest first: (method, params)."""
        with self._lock:
            return list(self._network)

    # --- what the tests do with the page

    def console_lines(self, timeout):
        """Yields the page's console lines (and uncaught errors) until `timeout` seconds pass."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            try:
                event = self._events.get(timeout=left)
            except queue.Empty:
                return
            method = event.get("method")
            params = event.get("params", {})
            if method == "Runtime.consoleAPICalled":
                yield " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            elif method == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                yield "uncaught: " + details.get("exception", {}).get("description", details.get("text", ""))

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})

    def evaluate(self, expression, await_promise=False):
        result = self.send("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True, "awaitPromise": await_promise})
        if "exceptionDetails" in result:
            raise DevToolsError("%s threw %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def _evaluate_while_loading(self, expression):
        try:
            return self.evaluate(expression)
        except DevToolsError as error:
            # A page going away under the question (a reload) is no answer yet.
            if "navigated or closed" in str(error) or "context" in str(error):
                return False
            raise

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while not self._evaluate_while_loading(expression):
            if time.monotonic() > deadline:
                raise DevToolsError("timed out waiting for " + what)
            time.sleep(0.05)

    def click(self, x, y):
        """A mouse's click: it moves there first (SDL takes a button's place from the last move)."""
        self.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y, "button": "none"})
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "buttons": 1, "clickCount": 1})

    def tap(self, x, y):
        """A finger's tap on the touch screen."""
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def press(self, key, code, key_code):
        """A key pressed and let go, as the keyboard sends it."""
        for kind in ("keyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent",
                      {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code})

    def screenshot(self):
        """The page as shown, PNG bytes."""
        shot = self.send("Page.captureScreenshot", {
            "format": "png",
            "clip": {"x": 0, "y": 0, "width": self.width, "height": self.height, "scale": 1}})
        return base64.b64decode(shot["data"])

    def browser_log(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-2000:]

    def close(self):
        try:
            self.send("Browser.close", session=False, timeout=5)
        except DevToolsError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._requests)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
