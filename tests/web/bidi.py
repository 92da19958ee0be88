"""Headless Firefox driven over WebDriver BiDi, through npm's puppeteer-core (tests/web/bidi.mjs),
for the web edition's tests: the same interface as cdp.py's."""
import json
import os
import shutil
import subprocess
import tempfile
import time

from engine import Driven, Tab, run_marked

HERE = os.path.dirname(os.path.abspath(__file__))
# Where scripts/deps.sh test installs puppeteer-core: the project's build/npm.
NPM = os.path.join(HERE, "..", "..", "build", "npm", "node_modules")
# A profile that asks nothing of the network and shows no first run.
PREFERENCES = {
    "app.update.disabledForTesting": True,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "extensions.update.enabled": False,
    "media.gmp-manager.url": "",
}


class Browser(Driven):
    """A fresh Firefox with its own profile, ended with every process it started and its profile
    removed on exit; with scrollbars, a desktop's scrollbars take room in its pages (Firefox's
    always do)."""

    engine = "firefox"

    def __init__(self, scrollbars=False):
        self.profile = tempfile.mkdtemp(prefix="firefox-")
        self.process = self.bridge = self.log = None
        try:
            with open(os.path.join(self.profile, "user.js"), "w") as prefs:
                for name, value in PREFERENCES.items():
                    prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
            self.log = open(os.path.join(self.profile, "browser.log"), "wb")
            self.process = run_marked(
                [shutil.which("firefox-esr") or "firefox", "--headless", "--no-remote",
                 "--profile", self.profile, "--remote-debugging-port", "0",
                 "--window-size", "1280,1024", "about:blank"], self.profile, stderr=self.log)
            address = self._address()
            self.bridge = run_marked(["node", os.path.join(HERE, "bidi.mjs"),
                                      os.path.join(NPM, "puppeteer-core"), address + "/session"],
                                     self.profile, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        except BaseException:
            self.close()
            raise
        self.next_id = 0

    def _address(self):
        """The browser's BiDi address, which it writes on its error output once it listens."""
        for _ in range(600):
            with open(self.log.name, errors="replace") as log:
                for line in log:
                    if "WebDriver BiDi listening on " in line:
                        return line.split("listening on ", 1)[1].strip()
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("Firefox did not open its BiDi port")

    def close(self):
        try:
            if self.bridge:
                self.bridge.stdin.close()
                try:
                    self.bridge.wait(10)
                except subprocess.TimeoutExpired:
                    pass
        finally:
            self.end((self.bridge, self.process), self.log, self.profile)

    def call(self, command, **given):
        self.next_id += 1
        self.bridge.stdin.write((json.dumps(dict(given, id=self.next_id, command=command)) +
                                 "\n").encode())
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError("the BiDi bridge ended")
        reply = json.loads(line)
        if "error" in reply:
            raise RuntimeError("%s: %s" % (command, reply["error"]))
        return reply["value"]

    def new_page(self, scale=None, device=None, alone=False):
        return Page(self, self.call("newPage", alone=alone), scale, device)


class Page(Tab):
    """One tab: navigation, script, input by the driver's actions, and what the page reported."""

    def __init__(self, browser, number, scale, device):
        self.browser = browser
        self.number = number
        # The window's size is the driver's; the tab's viewport is 1280 x 1024 as in Chromium.
        self.emulate(*(device or (1280, 1024, scale or 1, False)))

    def call(self, command, **given):
        return self.browser.call(command, page=self.number, **given)

    def emulate(self, width, height, ratio, touch):
        self.call("viewport", width=width, height=height, ratio=ratio, touch=touch)

    def close(self):
        self.call("close")

    def errors(self):
        return self.call("reported")["errors"]

    def requests(self):
        return self.call("reported")["requests"]

    def navigate(self, url):
        self.call("navigate", url=url)

    def add_script(self, source):
        self.call("initScript", source=source)

    def disable_scripts(self):
        self.call("scripting", enabled=False)

    def evaluate(self, expression):
        return self.call("evaluate", expression=expression)

    def click(self, x, y, pointer="mouse"):
        """A left click at the page point (x, y); a pen is a mouse here."""
        self.call("click", x=x, y=y)

    def tap(self, x, y):
        self.call("tap", x=x, y=y)

    def key(self, key, code, text="", modifiers=0):
        self.call("key", key=key, shift=bool(modifiers & 8), control=bool(modifiers & 2))

    def screenshot_data(self):
        return self.call("screenshot")


    def accessible(self, selector, role, name=None):
        return self.call("accessible", selector=selector, role=role, name=name)
