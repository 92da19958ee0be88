"""Headless Chromium driven over the DevTools protocol, for the web edition's tests."""
import json
import os
import shutil
import tempfile
import time

import websocket

from engine import Driven, Tab, run_marked

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--window-size=1280,1024"]


class Browser(Driven):
    """A fresh Chromium with its own profile, ended with every process it started and its
    profile removed on exit; with scrollbars, a desktop's scrollbars take room in its pages."""

    engine = "chromium"

    def __init__(self, scrollbars=False):
        self.profile = tempfile.mkdtemp(prefix="chromium-")
        flags = FLAGS + ["--user-data-dir=" + self.profile, "--remote-debugging-port=0"]
        if not scrollbars:
            # A desktop's scrollbars take room from the page that pictures of it do not show.
            flags.append("--hide-scrollbars")
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # the sandbox refuses to run as root
        # Its temporary files (the folder of its singleton's socket) go into the profile too,
        # and its processes form a group of their own, which ends as one.
        self.process = run_marked([shutil.which("chromium") or "chromium"] + flags +
                                  ["about:blank"], self.profile)
        self.socket = None
        try:
            port_file = os.path.join(self.profile, "DevToolsActivePort")
            for _ in range(200):
                if os.path.exists(port_file) and len(open(port_file).read().split()) == 2:
                    break
                time.sleep(0.05)
            else:
                raise RuntimeError("Chromium did not open its DevTools port")
            port, path = open(port_file).read().split()
            self.socket = websocket.create_connection("ws://127.0.0.1:%s%s" % (port, path),
                                                      timeout=60, suppress_origin=True)
        except BaseException:
            self.close()
            raise
        self.next_id = 0
        self.events = []

    def close(self):
        try:
            if self.socket:
                self.socket.close()
        finally:
            self.end((self.process,), None, self.profile)

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def new_page(self, scale=None, device=None, alone=False):
        """A tab of 1280 x 1024 CSS pixels at the screen's ratio scale, or of the device
        (width, height, ratio, touch) with that screen and touch instead of a mouse. Alone,
        it has a browser context of its own, so that it shares no process, and so no compiled
        code, with any other tab; close() ends that context."""
        wanted = {"url": "about:blank"}
        context = None
        if alone:
            context = self.send("Target.createBrowserContext")["browserContextId"]
            wanted["browserContextId"] = context
        target = self.send("Target.createTarget", wanted)["targetId"]
        session = self.send("Target.attachToTarget",
                            {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, session, scale, device, context)


class Page(Tab):
    """One tab: navigation, script, real input events, and what the page reported."""

    def __init__(self, browser, session, scale, device, context=None):
        self.browser = browser
        self.session = session
        self.context = context
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.send(domain + ".enable")
        if device:
            self.emulate(*device)
        elif scale:
            self.emulate(1280, 1024, scale, False)

    def emulate(self, width, height, ratio, touch):
        """The screen of a device: its viewport in CSS pixels, its pixel ratio, and touch."""
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": ratio,
                   "mobile": touch})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def close(self):
        self.send("Page.close")
        if self.context:
            self.browser.send("Target.disposeBrowserContext", {"browserContextId": self.context})

    def events(self, method):
        self.evaluate("0")  # lets the events sent so far arrive
        return [e["params"] for e in self.browser.events
                if e.get("sessionId") == self.session and e["method"] == method]

    def errors(self):
        """Everything the page reported as an error: console, uncaught exceptions, the log."""
        found = ["console: " + " ".join(str(a.get("value", a.get("description", "")))
                                        for a in e["args"])
                 for e in self.events("Runtime.consoleAPICalled") if e["type"] == "error"]
        found += ["exception: " + e["exceptionDetails"].get("exception", {}).get(
            "description", e["exceptionDetails"]["text"])
            for e in self.events("Runtime.exceptionThrown")]
        found += ["log: " + e["entry"]["text"] for e in self.events("Log.entryAdded")
                  if e["entry"]["level"] == "error"]
        return found

    def requests(self):
        return [e["request"]["url"] for e in self.events("Network.requestWillBeSent")]

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})

    def add_script(self, source):
        """A script run in each document the tab opens from now on, before the page's own."""
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def disable_scripts(self):
        self.send("Emulation.setScriptExecutionDisabled", {"value": True})

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression,
                                                "returnByValue": True, "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def click(self, x, y, pointer="mouse"):
        """A left click by real mouse (or pen) events at the page point (x, y), in CSS
        pixels."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                   "button": "left", "clickCount": 1,
                                                   "pointerType": pointer})

    def tap(self, x, y):
        """A tap of one finger at the page point (x, y), in CSS pixels."""
        self.send("Input.dispatchTouchEvent", {"type": "touchStart",
                                               "touchPoints": [{"x": x, "y": y}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def key(self, key, code, text="", modifiers=0):
        self.send("Input.dispatchKeyEvent", {"type": "keyDown", "key": key, "code": code,
                                             "text": text, "modifiers": modifiers})
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                             "modifiers": modifiers})

    def screenshot_data(self):
        """What the tab shows, as a PNG in base64."""
        return self.send("Page.captureScreenshot", {"format": "png"})["data"]


    def metrics(self):
        return {m["name"]: m["value"] for m in self.send("Performance.getMetrics")["metrics"]}
