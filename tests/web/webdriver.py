"""WebKitGTK's MiniBrowser driven over W3C WebDriver (WebKitWebDriver, plain HTTP) on a private
Xvfb display, for the web edition's tests: the same interface as cdp.py's. The engine's driver
sends touch as a mouse, has no pixel ratio of its own to set (the browser is started again at
GTK's whole scale instead) and no script to run before a page's, its window is at least about
447 CSS pixels wide, and it tells neither what a page wrote on its console nor what it asked
for."""
import glob
import json
import os
import socket
import tempfile
import time
import urllib.error
import urllib.request

from engine import Driven, Tab, Unsupported, end_group, run_marked

MINIBROWSER = (glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser") + ["MiniBrowser"])[0]
# The key of each named key in WebDriver's actions.
KEYS = {"Tab": "\ue004", "Enter": "\ue007", "Escape": "\ue00c", " ": " ", "ArrowLeft": "\ue012",
        "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015", "Shift": "\ue008",
        "Control": "\ue009", "Backspace": "\ue003", "Home": "\ue011", "End": "\ue010"}
# How wide the driver's window must be at least, in CSS pixels.
NARROWEST = 447


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Browser(Driven):
    """A fresh MiniBrowser on a display of its own, ended with every process it started and its
    folder removed on exit. Its scrollbars are GTK's overlay ones, which take no room."""

    engine = "webkit"

    def __init__(self, scrollbars=False):
        self.profile = tempfile.mkdtemp(prefix="webkit-")
        self.display = self.driver = self.log = None
        self.session = self.ratio = None
        try:
            self.log = open(os.path.join(self.profile, "browser.log"), "wb")
            # Xvfb takes the first free display and writes its number.
            reading, writing = os.pipe()
            try:
                self.display = run_marked(["Xvfb", "-displayfd", str(writing), "-screen", "0",
                                           "1600x1200x24", "-nolisten", "tcp"], self.profile,
                                          pass_fds=(writing,))
                os.close(writing)
                with os.fdopen(reading) as written:
                    number = written.readline().strip()
            except BaseException:
                os.close(reading)
                raise
            if not number:
                raise RuntimeError("no display for WebKit")
            self.number = number
            self._start(1)
        except BaseException:
            self.close()
            raise
        self.page = None

    def _start(self, ratio):
        """A driver and its session whose browser has ratio screen pixels per CSS pixel (GTK's
        scale, a whole number)."""
        port = free_port()
        self.driver = run_marked(["WebKitWebDriver", "--port=%d" % port], self.profile,
                                 stdout=self.log, stderr=self.log,
                                 env_extra={"DISPLAY": ":" + self.number,
                                            "GDK_SCALE": str(ratio)})
        self.origin = "http://127.0.0.1:%d" % port
        for _ in range(200):
            try:
                self.request("GET", "/status")
                break
            except (OSError, RuntimeError):
                time.sleep(0.05)
        capabilities = {"capabilities": {"alwaysMatch": {
            "browserName": "MiniBrowser",
            "webkitgtk:browserOptions": {"binary": MINIBROWSER, "args": ["--automation"]}}}}
        self.session = self.request("POST", "/session", capabilities)["sessionId"]
        self.ratio = ratio

    def _stop(self):
        try:
            if self.session:
                self.request("DELETE", "/session/" + self.session)
        except (OSError, RuntimeError):
            pass
        finally:
            self.session = None
            if self.driver:
                end_group(self.driver)
                self.driver = None

    def request(self, method, path, body=None):
        data = json.dumps(body if body is not None else {}).encode() if method == "POST" else None
        wanted = urllib.request.Request(self.origin + path, data=data, method=method,
                                        headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(wanted, timeout=60) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as error:
            raise RuntimeError("%s %s: %s" % (method, path, error.read()[:2000])) from None

    def command(self, method, path, body=None):
        return self.request(method, "/session/%s%s" % (self.session, path), body)

    def close(self):
        try:
            self._stop()
        finally:
            self.end((self.display,), self.log, self.profile)

    def new_page(self, scale=None, device=None, alone=False):
        """The one window the session has, made afresh: a blank page at a new size."""
        ratio = device[2] if device else scale or 1
        if ratio != int(ratio):
            raise Unsupported("WebKit's screen scale is a whole number")
        if ratio != self.ratio:
            # GTK's scale is the browser's from its start: a browser of another scale.
            self._stop()
            self._start(int(ratio))
        self.command("POST", "/url", {"url": "about:blank"})
        self.page = Page(self, device or (1280, 1024, 1, False))
        return self.page


class Page(Tab):
    """The window's page: navigation, script and input by WebDriver's actions."""

    def __init__(self, browser, device):
        self.browser = browser
        self.emulate(*device)

    def emulate(self, width, height, ratio, touch):
        """The window sized for a viewport of width x height, the frame around it measured
        from the window's size and the page's. The driver answers before the page has taken a
        new size, which a busy machine shows, so each size is waited for (a resize event, or a
        short while) and measured again, until the page has the size wanted."""
        if width < NARROWEST:
            raise Unsupported("WebKit's window is at least %d CSS pixels wide" % NARROWEST)
        self.browser.command("POST", "/window/rect", {"width": width, "height": height})
        inner = None
        for _ in range(20):
            self.evaluate("new Promise(r => { addEventListener('resize', () => r(0), "
                          "{once: true}); setTimeout(() => r(0), 300); })")
            inner = self.evaluate("[innerWidth, innerHeight]")
            if inner == [width, height]:
                break
            outer = self.browser.command("GET", "/window/rect")
            self.browser.command("POST", "/window/rect",
                                 {"width": outer["width"] + width - inner[0],
                                  "height": outer["height"] + height - inner[1]})
        if inner != [width, height]:
            raise RuntimeError("WebKit's viewport is %s, not %dx%d" % (inner, width, height))
        self.touch = touch

    def close(self):
        pass

    def errors(self):
        raise Unsupported("WebKit's driver does not tell what a page wrote on its console")

    def requests(self):
        raise Unsupported("WebKit's driver does not tell what a page asked for")

    def navigate(self, url):
        self.browser.command("POST", "/url", {"url": url})

    def add_script(self, source):
        raise Unsupported("WebKit's driver runs no script before a page's own")

    def disable_scripts(self):
        raise Unsupported("WebKit's driver cannot turn a page's scripts off")

    def evaluate(self, expression):
        """The expression's value, awaited when it is a promise."""
        # The expression becomes part of the driver's own script, which no page's policy
        # forbids, where eval would be.
        body = {"script": "const done = arguments[0]; new Promise(r => r((%s\n))).then("
                          "v => done({value: v}), e => done({error: String(e)}));"
                          % expression, "args": []}
        result = self.browser.command("POST", "/execute/async", body)
        if "error" in result:
            raise RuntimeError("script failed: %s" % result["error"])
        return result.get("value")

    def actions(self, *sources):
        self.browser.command("POST", "/actions", {"actions": list(sources)})

    def click(self, x, y, pointer="mouse"):
        """A left click at the page point (x, y); a pen and a finger are a mouse here."""
        self.actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                      "actions": [{"type": "pointerMove", "x": round(x), "y": round(y)},
                                  {"type": "pointerDown", "button": 0},
                                  {"type": "pointerUp", "button": 0}]})

    def tap(self, x, y):
        self.click(x, y)

    def key(self, key, code, text="", modifiers=0):
        held = ([KEYS["Shift"]] if modifiers & 8 else []) + (
            [KEYS["Control"]] if modifiers & 2 else [])
        pressed = KEYS.get(key, key)
        steps = ([{"type": "keyDown", "value": k} for k in held] +
                 [{"type": "keyDown", "value": pressed}, {"type": "keyUp", "value": pressed}] +
                 [{"type": "keyUp", "value": k} for k in reversed(held)])
        self.actions({"type": "key", "id": "keyboard", "actions": steps})

    def screenshot_data(self):
        return self.browser.command("GET", "/screenshot")

