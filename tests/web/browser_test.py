#!/usr/bin/env python3
"""The web edition in headless Chromium: both games' pages served on 127.0.0.1 and their
self-contained files opened from file://, checked against what the desktop's headless mode
plays (the plan written by web_plan).

Usage: browser_test.py SITE PLAN_FOLDER TEST, TEST one of the names in TESTS."""
import base64
import functools
import http.server
import json
import os
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no compiled module beside the sources
from cdp import Browser  # noqa: E402

GAMES = {"misionari": "ĽUDOŽRÚTI A MISIONÁRI", "vlk-koza-kapusta": "VLK, KOZA A KAPUSTA"}
RED = (255, 0, 0)


class Failure(Exception):
    pass


# The Shift bit of the DevTools protocol's key modifiers.
SHIFT = 8

def check(condition, message):
    if not condition:
        raise Failure(message if len(message) < 2000 else message[:2000] + "...")


def read_bmp(path):
    """A 24-bit bottom-up BMP as (width, height, rows of (r, g, b) from the top)."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    check(bits == 24 and height > 0, "%s is not a 24-bit bottom-up BMP" % path)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = data[offset + y * stride:offset + y * stride + width * 3]
        rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
    return width, height, rows


class Site:
    """The site served on 127.0.0.1 while the test runs."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.origin = "http://127.0.0.1:%d" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".wasm": "application/wasm", ".js": "text/javascript",
                      ".html": "text/html; charset=utf-8", "": "application/octet-stream"}

    def log_message(self, *_):
        pass


class Game:
    """A game's page in a tab: its canvas, its title, clicks at client points."""

    def __init__(self, page, url):
        self.page = page
        page.navigate(url)
        page.wait_for("document.querySelector('.okno:not([hidden]) canvas') != null")
        self.canvas = "document.querySelector('.okno canvas')"

    def box(self):
        return self.page.evaluate(
            "(() => { const c = %s, r = c.getBoundingClientRect(); return {left: r.left, "
            "top: r.top, width: r.width, height: r.height, pixelsWide: c.width, "
            "pixelsHigh: c.height}; })()" % self.canvas)

    def pixels(self):
        """The canvas's pixels as (width, height, RGBA bytes)."""
        encoded = self.page.evaluate(
            "(() => { const c = %s, d = c.getContext('2d').getImageData(0, 0, c.width, "
            "c.height).data; let s = ''; for (let i = 0; i < d.length; i += 32768) "
            "s += String.fromCharCode.apply(null, d.subarray(i, i + 32768)); "
            "return [c.width, c.height, btoa(s)]; })()" % self.canvas)
        return encoded[0], encoded[1], base64.b64decode(encoded[2])

    def settled(self):
        """Waits until the canvas shows the same pixels twice in a row, a fifth of a second
        apart: the crossing under way has ended."""
        digest = ("(() => { const c = %s, d = c.getContext('2d').getImageData(0, 0, c.width, "
                  "c.height).data, u = new Uint32Array(d.buffer); let h = 0; "
                  "for (let i = 0; i < u.length; ++i) h = (h * 31 + u[i]) | 0; return h; })()"
                  % self.canvas)
        last = self.page.evaluate(digest)
        for _ in range(100):
            time.sleep(0.2)
            now = self.page.evaluate(digest)
            if now == last:
                return
            last = now
        raise Failure("the canvas never settled")

    def titles(self):
        return self.page.evaluate(
            "[document.title, document.querySelector('.okno .titulok').textContent]")

    def click(self, x, y, client_width):
        """A click at client point (x, y): the middle of that client pixel on the page."""
        box = self.box()
        per_pixel = box["width"] / client_width
        self.page.click(box["left"] + (x + 0.5) * per_pixel, box["top"] + (y + 0.5) * per_pixel)

    def red_pixels(self, scale=1):
        """How many pure red client pixels the canvas shows, and their bounding box."""
        width, height, rgba = self.pixels()
        count, xs, ys = 0, [], []
        for y in range(0, height, scale):
            row = y * width * 4
            for x in range(0, width, scale):
                i = row + x * 4
                if rgba[i] == 255 and rgba[i + 1] == 0 and rgba[i + 2] == 0:
                    count += 1
                    xs.append(x // scale)
                    ys.append(y // scale)
        return count, (min(xs), min(ys), max(xs), max(ys)) if xs else None


def expect_board(game, bmp, scale=1):
    """The canvas shows the desktop's headless picture exactly, each client pixel as a
    scale x scale square."""
    width, height, rows = read_bmp(bmp)
    pixels_wide, pixels_high, rgba = game.pixels()
    check((pixels_wide, pixels_high) == (width * scale, height * scale),
          "the canvas has %dx%d pixels, not %dx%d" % (pixels_wide, pixels_high,
                                                     width * scale, height * scale))
    differing = 0
    for y in range(pixels_high):
        for x in range(pixels_wide):
            i = (y * pixels_wide + x) * 4
            if tuple(rgba[i:i + 3]) != rows[y // scale][x // scale] or rgba[i + 3] != 255:
                differing += 1
    check(differing == 0, "%d canvas pixels differ from the headless picture" % differing)


def expect_titles(game, wanted, when):
    document, bar = game.titles()
    check(document == wanted and bar == wanted,
          "%s: the title is '%s' and the bar says '%s', not '%s'" % (when, document, bar, wanted))


def expect_clean(page, origin):
    errors = page.errors()
    check(not errors, "the page reported errors: %s" % errors)
    foreign = [url for url in page.requests()
               if not (url.startswith(origin + "/") or url.startswith("data:"))]
    check(not foreign, "the page asked for %s" % foreign)
    stored = page.evaluate("[document.cookie, localStorage.length, sessionStorage.length]")
    check(stored == ["", 0, 0], "the page stored %s" % stored)


def play(game, steps, client_width, scale=1, on_step=None):
    for number, step in enumerate(steps, 1):
        if "click" in step:
            game.click(*step["click"], client_width)
        elif "key" in step:
            key, code, shift = step["key"]
            game.page.key(key, code, modifiers=SHIFT if shift else 0)
        else:
            # The crossing runs on the page's own clock.
            time.sleep(step["wait"] / 1000)
            game.settled()
        if on_step:
            on_step(number, step)


def first_board(browser, site, plan, name, scale=None):
    page = browser.new_page(scale)
    game = Game(page, "%s/%s.html" % (site.origin, name))
    expect_board(game, os.path.join(plan, name + ".bmp"), scale or 1)
    expect_titles(game, GAMES[name], "on the first board")
    expect_clean(page, site.origin)
    return page, game


def test_first_boards(browser, site, plan, _):
    for name in GAMES:
        page, game = first_board(browser, site, plan, name)
        if name == "vlk-koza-kapusta":
            check(game.red_pixels()[0] == 0, "a message stands on the first board")
        # Nothing is due on an idle first board, so no script runs at all.
        page.send("Performance.enable")
        before = page.metrics()
        time.sleep(3)
        after = page.metrics()
        idle = after["ScriptDuration"] - before["ScriptDuration"]
        check(idle == 0, "%s ran script for %.1f ms while idle" % (name, idle * 1000))


def test_missionaries(browser, site, plan, steps):
    page, game = first_board(browser, site, plan, "misionari")
    lines = steps["misionari"]

    def titled(number, step):
        expect_titles(game, step["title"], "after click %d" % number)

    play(game, lines["solution"]["steps"], 634, on_step=titled)
    check(lines["solution"]["steps"][-1]["title"] == "!!! ÚSPEŠNÝ PREVOZ !!!",
          "the headless game did not end in success")
    play(game, lines["outnumbered"]["steps"], 634, on_step=titled)
    expect_clean(page, site.origin)


def test_wolf_goat_cabbage(browser, site, plan, steps):
    page, game = first_board(browser, site, plan, "vlk-koza-kapusta")
    for line_name, line in steps["vlk-koza-kapusta"].items():
        play(game, line["steps"], 639)
        expect_titles(game, GAMES["vlk-koza-kapusta"], line_name)
        red, box = game.red_pixels()
        wanted = line["message"]
        check(box is not None, "%s: no message on the board" % line_name)
        # The browser's font draws the line in its own shape: its place and colour must agree.
        left, top, right, bottom = box
        w_left, w_top, w_right, w_bottom = wanted["box"]
        check(abs(left - w_left) <= 4 and abs(top - w_top) <= 4 and abs(bottom - w_bottom) <= 4,
              "%s: the message lies at %s, the desktop's at %s" % (line_name, box, wanted["box"]))
        check(abs((right - left) - (w_right - w_left)) <= 0.15 * (w_right - w_left),
              "%s: the message is %d pixels wide, the desktop's %d" % (
                  line_name, right - left, w_right - w_left))
        check(0.5 * wanted["red"] <= red <= 1.5 * wanted["red"],
              "%s: %d red pixels, the desktop shows %d" % (line_name, red, wanted["red"]))
        print("%s: %d red pixels in %s (desktop %d in %s)" % (line_name, red, box,
                                                              wanted["red"], wanted["box"]))
    expect_clean(page, site.origin)


def test_keys(browser, site, plan, steps):
    """Both games won from the keyboard alone: the missionaries by the number keys and Space,
    the wolf, goat and cabbage by Tab and Enter."""
    page, game = first_board(browser, site, plan, "misionari")

    def titled(number, step):
        expect_titles(game, step["title"], "after key %d" % number)

    play(game, steps["misionari"]["keys"]["steps"], 634, on_step=titled)
    expect_titles(game, "!!! ÚSPEŠNÝ PREVOZ !!!", "after the solution by keys")
    expect_clean(page, site.origin)

    page, game = first_board(browser, site, plan, "vlk-koza-kapusta")
    line = steps["vlk-koza-kapusta"]["keys"]
    play(game, line["steps"], 639)
    red, box = game.red_pixels()
    check(box is not None and abs(box[1] - line["message"]["box"][1]) <= 4,
          "the success message is not on the board after the solution by keys: %s" % (box,))
    expect_clean(page, site.origin)


def test_single_files(browser, site, plan, _):
    for name in GAMES:
        page = browser.new_page()
        url = "file://" + os.path.join(site.folder, name + "-jeden-subor.html")
        game = Game(page, url)
        expect_board(game, os.path.join(plan, name + ".bmp"))
        expect_titles(game, GAMES[name], "the single file's first board")
        errors = page.errors()
        check(not errors, "the single file reported errors: %s" % errors)
        others = [u for u in page.requests() if u != url and not u.startswith("data:")]
        check(not others, "the single file asked for %s" % others)


def test_scale_two(browser, site, plan, steps):
    page, game = first_board(browser, site, plan, "misionari", scale=2)
    box = game.box()
    check((box["width"], box["height"]) == (634, 448),
          "at scale 2 the canvas is %sx%s CSS pixels" % (box["width"], box["height"]))
    play(game, steps["misionari"]["solution"]["steps"], 634)
    expect_titles(game, "!!! ÚSPEŠNÝ PREVOZ !!!", "after the solution at scale 2")
    expect_clean(page, site.origin)


TESTS = {"first_boards": test_first_boards, "missionaries": test_missionaries,
         "wolf_goat_cabbage": test_wolf_goat_cabbage, "keys": test_keys,
         "single_files": test_single_files,
         "scale_two": test_scale_two}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in TESTS:
        sys.exit(__doc__)
    folder, plan, name = sys.argv[1:]
    steps = json.load(open(os.path.join(plan, "plan.json"), encoding="utf-8"))
    site = Site(folder)
    site.folder = os.path.abspath(folder)
    try:
        with Browser() as browser:
            TESTS[name](browser, site, plan, steps)
    except Failure as failure:
        print("FAILED: %s" % failure)
        sys.exit(1)
    finally:
        site.close()
    print("passed: %s" % name)


if __name__ == "__main__":
    main()
