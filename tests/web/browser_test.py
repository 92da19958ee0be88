#!/usr/bin/env python3
"""The web edition in a browser (headless Chromium, headless Firefox or WebKitGTK's MiniBrowser):
both games' pages served on 127.0.0.1 and their self-contained files opened from file://,
checked against what the desktop's headless mode plays (the plan written by web_plan).

Usage: browser_test.py SITE PLAN_FOLDER TEST [ENGINE], TEST one of the names in TESTS, ENGINE
chromium (the default), firefox or webkit."""
import base64
import functools
import http.server
import json
import os
import shutil
import struct
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no compiled module beside the sources
from engine import Unsupported  # noqa: E402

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
    """The site served on 127.0.0.1 while the test runs, each response with the headers
    given."""

    def __init__(self, folder, headers=None):
        handler = functools.partial(Quiet, directory=folder, headers=headers or {})
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.origin = "http://127.0.0.1:%d" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".wasm": "application/wasm", ".js": "text/javascript",
                      ".html": "text/html; charset=utf-8", ".png": "image/png",
                      ".webmanifest": "application/manifest+json",
                      "": "application/octet-stream"}

    def __init__(self, *arguments, headers, **named):
        self.headers_added = headers
        super().__init__(*arguments, **named)

    def end_headers(self):
        for name, value in self.headers_added.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *_):
        pass


class Game:
    """A game's page in a tab: its canvas, its title and words, clicks and taps at client
    points."""

    def __init__(self, page, url, client):
        self.page = page
        self.client = client  # the window's client size: the board's pixels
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

    def client_pixels(self):
        """What the canvas shows of each client pixel, as rows of (r, g, b)."""
        wide, high, rgba = self.pixels()
        width, height = self.client
        columns = [first_showing(x, wide, width) for x in range(width)]
        rows = []
        for y in range(height):
            start = first_showing(y, high, height) * wide * 4
            rows.append([tuple(rgba[start + 4 * c:start + 4 * c + 3]) for c in columns])
        return rows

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

    def words(self):
        """The board's state and its message, as the page gives them in text."""
        return self.page.evaluate("[document.querySelector('.okno .stav').textContent, "
                                  "document.querySelector('.okno .sprava').textContent]")

    def point(self, x, y, box=None):
        """The page point in the middle of client pixel (x, y), of the canvas where it stands
        now or where box (what box() returned) says it stood."""
        box = box or self.box()
        return (box["left"] + (x + 0.5) * box["width"] / self.client[0],
                box["top"] + (y + 0.5) * box["height"] / self.client[1])

    def click(self, x, y):
        self.page.click(*self.point(x, y))

    def tap(self, x, y):
        self.page.tap(*self.point(x, y))

    def pen(self, x, y):
        self.page.click(*self.point(x, y), pointer="pen")

    def red_pixels(self):
        """How many pure red client pixels the canvas shows, and their bounding box."""
        count, xs, ys = 0, [], []
        for y, row in enumerate(self.client_pixels()):
            for x, pixel in enumerate(row):
                if pixel == RED:
                    count += 1
                    xs.append(x)
                    ys.append(y)
        return count, (min(xs), min(ys), max(xs), max(ys)) if xs else None


def client_at(i, count, client):
    """The client pixel that canvas pixel i of count shows: the one under its middle."""
    return (2 * i + 1) * client // (2 * count)


def first_showing(x, count, client):
    """The first canvas pixel of count that shows client pixel x."""
    return max(0, -(-(2 * x * count - client) // (2 * client)))


def expect_board(game, bmp, whole=False):
    """Each canvas pixel shows the client pixel of the desktop's headless picture under its
    middle, exactly; with whole, each client pixel is a square of canvas pixels."""
    width, height, rows = read_bmp(bmp)
    wide, high, rgba = game.pixels()
    check(wide >= width and high >= height and abs(wide / width - high / height) < 0.01,
          "the canvas has %dx%d pixels for a board of %dx%d" % (wide, high, width, height))
    check(not whole or (wide % width == 0 and wide // width == high // height and
                        high % height == 0),
          "the canvas has %dx%d pixels, no whole multiple of %dx%d" % (wide, high, width,
                                                                      height))
    columns = [client_at(x, wide, width) for x in range(wide)]
    differing = 0
    for y in range(high):
        row = rows[client_at(y, high, height)]
        wanted = bytes(v for x in columns for v in row[x] + (255,))
        got = rgba[y * wide * 4:(y + 1) * wide * 4]
        if wanted != got:
            differing += sum(1 for i in range(0, len(got), 4) if got[i:i + 4] != wanted[i:i + 4])
    check(differing == 0, "%d canvas pixels differ from the headless picture" % differing)


def expect_on_screen(game):
    """The screen shows the canvas pixel for pixel, each canvas pixel on one screen pixel or,
    where the page zooms the canvas, on a square of a whole number of them, on the screen pixels
    nearest to where the page laid it out: nothing resampled it."""
    shot = game.page.screenshot_data()
    differing = game.page.evaluate("""(async () => {
      const c = %s, r = c.getBoundingClientRect(), shot = new Image(), d = devicePixelRatio;
      shot.src = 'data:image/png;base64,%s';
      await shot.decode();
      const s = document.createElement('canvas');
      s.width = shot.naturalWidth; s.height = shot.naturalHeight;
      const x = s.getContext('2d'); x.drawImage(shot, 0, 0);
      const b = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const wide = Math.round(r.width * d), high = Math.round(r.height * d), zoom = wide / c.width;
      if (zoom != Math.round(zoom) || high != zoom * c.height)
        return 'all: the canvas is zoomed ' + zoom + ' x ' + high / c.height;
      let best = null;
      for (const left of [Math.floor(r.left * d), Math.ceil(r.left * d)])
        for (const top of [Math.floor(r.top * d), Math.ceil(r.top * d)]) {
          const a = x.getImageData(left, top, wide, high).data;
          let n = 0;
          for (let y = 0; y < high; ++y)
            for (let i = 4 * y * wide, j = 4 * Math.floor(y / zoom) * c.width, e = 0; e < wide;
                 ++e, i += 4) {
              const k = j + 4 * Math.floor(e / zoom);
              if (a[i] != b[k] || a[i + 1] != b[k + 1] || a[i + 2] != b[k + 2]) ++n;
            }
          best = best === null ? n : Math.min(best, n);
        }
      return best;
    })()""" % (game.canvas, shot))
    check(differing == 0, "the screen differs from the canvas in %s pixels" % differing)


def expect_titles(game, wanted, when):
    document, bar = game.titles()
    check(document == wanted and bar == wanted,
          "%s: the title is '%s' and the bar says '%s', not '%s'" % (when, document, bar, wanted))


def expect_step(game, step, when):
    """The title and the board's words are what the headless game gives after the step."""
    expect_titles(game, step["title"], when)
    state, message = game.words()
    check(state == step["state"], "%s: the state reads '%s', not '%s'" % (
        when, state, step["state"]))
    check(message == step["message"], "%s: the message reads '%s', not '%s'" % (
        when, message, step["message"]))


def expect_readable(game, when):
    """The title bar, the message, the link and the board lie inside the window, none over
    another, and each text is whole (not cut, not ellipsised) and at least 16 CSS pixels."""
    laid = game.page.evaluate("""(() => {
      const room = document.documentElement, out = [];
      for (const e of document.querySelectorAll('.okno > nav, .titulok, .okno canvas, .sprava')) {
        const r = e.getBoundingClientRect(), s = getComputedStyle(e);
        out.push({name: e.className || e.tagName, left: r.left, top: r.top, right: r.right,
                  bottom: r.bottom, cut: e.scrollWidth > e.clientWidth + 1 ||
                  e.scrollHeight > e.clientHeight + 1, size: parseFloat(s.fontSize),
                  text: e.tagName == 'CANVAS' ? '' : e.textContent,
                  room: [room.clientWidth, room.clientHeight]});
      }
      return out;
    })()""")
    for item in laid:
        width, height = item["room"]
        check(item["left"] >= -0.01 and item["top"] >= -0.01 and
              item["right"] <= width + 0.01 and item["bottom"] <= height + 0.01,
              "%s: %s reaches out of the %dx%d window: %s" % (when, item["name"], width,
                                                              height, item))
        if item["name"] != "plocha":
            check(not item["cut"] and item["size"] >= 16,
                  "%s: %s is cut or small: %s" % (when, item["name"], item))
    for i, one in enumerate(laid):
        for other in laid[i + 1:]:
            apart = (one["right"] <= other["left"] + 0.01 or other["right"] <= one["left"] + 0.01
                     or one["bottom"] <= other["top"] + 0.01 or
                     other["bottom"] <= one["top"] + 0.01)
            check(apart, "%s: %s and %s overlap" % (when, one, other))


def told(question):
    """What the engine's driver answers, or None where it cannot tell (docs/web.md names where)."""
    try:
        return question()
    except Unsupported:
        return None


def expect_clean(page, origin):
    errors = told(page.errors)
    check(not errors, "the page reported errors: %s" % errors)
    foreign = [url for url in told(page.requests) or []
               if not (url.startswith(origin + "/") or url.startswith("data:"))]
    check(not foreign, "the page asked for %s" % foreign)
    stored = page.evaluate("[document.cookie, localStorage.length, sessionStorage.length]")
    check(stored == ["", 0, 0], "the page stored %s" % stored)


def play(game, steps, by="click", check_steps=True):
    """Plays the steps by mouse clicks (or taps), keys and waits, each followed by the title
    and the words the headless game had after it."""
    for number, step in enumerate(steps, 1):
        if "click" in step:
            getattr(game, by)(*step["click"])
        elif "key" in step:
            key, code, shift = step["key"]
            game.page.key(key, code, modifiers=SHIFT if shift else 0)
        else:
            # The crossing runs on the page's own clock.
            time.sleep(step["wait"] / 1000)
            game.settled()
        if check_steps:
            expect_step(game, step, "after step %d (%s)" % (number, step))


def open_game(browser, site, plan, name, scale=None, device=None):
    page = browser.new_page(scale, device)
    width, height, _ = read_bmp(os.path.join(plan, name + ".bmp"))
    return page, Game(page, "%s/%s.html" % (site.origin, name), (width, height))


def first_board(browser, site, plan, name, scale=None, device=None, whole=False):
    page, game = open_game(browser, site, plan, name, scale, device)
    expect_board(game, os.path.join(plan, name + ".bmp"), whole)
    expect_titles(game, GAMES[name], "on the first board")
    expect_clean(page, site.origin)
    return page, game


def expect_modules(page, name, wanted):
    """The page fetched its module as wanted (where the engine's driver tells)."""
    asked = told(page.requests)
    if asked is None:
        return
    modules = sorted(url.rsplit("/", 1)[1] for url in asked if "/%s.wasm" % name in url)
    check(modules == [wanted], "the page fetched %s" % modules)


def test_first_boards(browser, site, plan, _):
    # The landing page asks for nothing its policy refuses (Firefox reports the refusal).
    page = browser.new_page()
    page.navigate(site.origin + "/index.html")
    page.wait_for("document.readyState == 'complete' && document.querySelector('a.hrat') != null")
    expect_clean(page, site.origin)
    for name in GAMES:
        # A laptop's viewport of 1280 x 1024 at ratio 1: each board pixel of the missionaries
        # 2 x 2 screen pixels; the other board, 31 pixels taller, takes 1.9.
        page, game = first_board(browser, site, plan, name, scale=1, whole=name == "misionari")
        expect_on_screen(game)
        expect_modules(page, name, name + ".wasm-gzip")
        if name == "vlk-koza-kapusta":
            check(game.red_pixels()[0] == 0, "a message stands on the first board")
        # Nothing is due on an idle first board, so no script runs at all (only Chromium's
        # driver tells how long scripts ran).
        if browser.engine != "chromium":
            continue
        page.send("Performance.enable")
        before = page.metrics()
        time.sleep(3)
        after = page.metrics()
        idle = after["ScriptDuration"] - before["ScriptDuration"]
        check(idle == 0, "%s ran script for %.1f ms while idle" % (name, idle * 1000))


def test_without_scripts(browser, site, plan, _):
    """Every page has its description and an icon its policy lets it show; with scripts off a
    game's page says one thing: that the game needs JavaScript."""
    for page_name in ["index"] + list(GAMES):
        page = browser.new_page()
        page.disable_scripts()
        page.navigate("%s/%s.html" % (site.origin, page_name))
        page.wait_for("document.readyState == 'complete'")
        description = page.evaluate("document.querySelector('meta[name=description]').content")
        check(len(description) > 50, "%s describes itself as '%s'" % (page_name, description))
        icon = page.evaluate("(async () => { const l = document.querySelector('link[rel=icon]');"
                             " if (!l) return 'none'; const i = new Image(); i.src = l.href; "
                             "try { await i.decode(); } catch (e) { return 'refused'; } "
                             "return i.naturalWidth; })()")
        check(icon == 192, "%s has the icon %s" % (page_name, icon))
        if page_name in GAMES:
            shown = page.evaluate("document.getElementById('hra').innerText.trim()")
            check(shown == "Hra potrebuje JavaScript.",
                  "%s without scripts shows '%s'" % (page_name, shown))


def test_missionaries(browser, site, plan, steps):
    page, game = first_board(browser, site, plan, "misionari")
    lines = steps["misionari"]
    play(game, lines["solution"]["steps"])
    check(lines["solution"]["steps"][-1]["title"] == "!!! ÚSPEŠNÝ PREVOZ !!!",
          "the headless game did not end in success")
    play(game, lines["outnumbered"]["steps"])
    expect_clean(page, site.origin)


def expect_message(game, line_name, wanted):
    """The wolf, goat and cabbage message on the board: its place and colour agree with the
    desktop's, drawn by the browser's font in its own shape."""
    red, box = game.red_pixels()
    check(box is not None, "%s: no message on the board" % line_name)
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


def test_wolf_goat_cabbage(browser, site, plan, steps):
    page, game = first_board(browser, site, plan, "vlk-koza-kapusta")
    for line_name, line in steps["vlk-koza-kapusta"].items():
        if line_name in ("words", "keys"):
            continue
        play(game, line["steps"])
        expect_titles(game, GAMES["vlk-koza-kapusta"], line_name)
        expect_message(game, line_name, line["message"])
    expect_clean(page, site.origin)


def test_keys(browser, site, plan, steps):
    """Both games won from the keyboard alone once the board has the focus: the missionaries
    by the number keys and Space, the wolf, goat and cabbage by the arrows and Enter."""
    page, game = first_board(browser, site, plan, "misionari")
    play(game, steps["misionari"]["keys"]["steps"])
    expect_titles(game, "!!! ÚSPEŠNÝ PREVOZ !!!", "after the solution by keys")
    expect_clean(page, site.origin)

    page, game = first_board(browser, site, plan, "vlk-koza-kapusta")
    line = steps["vlk-koza-kapusta"]["keys"]
    play(game, line["steps"])
    red, box = game.red_pixels()
    check(box is not None and abs(box[1] - line["message"]["box"][1]) <= 4,
          "the success message is not on the board after the solution by keys: %s" % (box,))
    expect_clean(page, site.origin)


def test_single_files(browser, site, plan, _):
    for name in GAMES:
        page = browser.new_page()
        url = "file://" + os.path.join(site.folder, name + "-jeden-subor.html")
        width, height, _ = read_bmp(os.path.join(plan, name + ".bmp"))
        game = Game(page, url, (width, height))
        expect_board(game, os.path.join(plan, name + ".bmp"))
        expect_titles(game, GAMES[name], "the single file's first board")
        errors = told(page.errors)
        check(not errors, "the single file reported errors: %s" % errors)
        others = [u for u in told(page.requests) or [] if u != url and not u.startswith("data:")]
        check(not others, "the single file asked for %s" % others)


def test_without_decompression(browser, site, plan, _):
    """A browser with no DecompressionStream: the page takes the module as it is; the single
    file, which has only the packed one, says that the game could not start, and why."""
    hide = "delete window.DecompressionStream;"
    for name in GAMES:
        page = browser.new_page()
        page.add_script(hide)
        width, height, _ = read_bmp(os.path.join(plan, name + ".bmp"))
        game = Game(page, "%s/%s.html" % (site.origin, name), (width, height))
        expect_board(game, os.path.join(plan, name + ".bmp"))
        expect_modules(page, name, name + ".wasm")

        page = browser.new_page()
        page.add_script(hide)
        page.navigate("file://" + os.path.join(site.folder, name + "-jeden-subor.html"))
        notes = page.wait_for("(() => { const n = document.querySelectorAll('#hra .zlyhanie');"
                              " return n.length == 2 && [...n].map(e => e.textContent); })()")
        check(notes[0] == "Hru sa nepodarilo spustiť." and "jednom súbore" in notes[1],
              "the single file says %s" % notes)


# A browser whose WebAssembly has no vector instructions: it refuses every module that has
# them, and the games' modules all do.
WITHOUT_SIMD = """(() => {
  const W = WebAssembly, valid = W.validate.bind(W);
  const refuse = () => Promise.reject(new W.CompileError('no SIMD in this browser'));
  W.validate = b => valid(b) && !new Uint8Array(b.buffer || b).includes(0xfd);
  W.compile = W.compileStreaming = W.instantiate = W.instantiateStreaming = refuse;
})();"""


def test_without_simd(browser, site, plan, _):
    """A browser without WebAssembly's vector instructions: the page and the single file say
    that the game could not start, and why."""
    for name in GAMES:
        for url in ("%s/%s.html" % (site.origin, name),
                    "file://" + os.path.join(site.folder, name + "-jeden-subor.html")):
            page = browser.new_page()
            page.add_script(WITHOUT_SIMD)
            page.navigate(url)
            notes = page.wait_for("(() => { const n = document.querySelectorAll('#hra .zlyhanie');"
                                  " return n.length == 2 && [...n].map(e => e.textContent); })()")
            check(notes[0] == "Hru sa nepodarilo spustiť." and "(SIMD)" in notes[1],
                  "%s without SIMD says %s" % (url, notes))


def test_scale_two(browser, site, plan, steps):
    """At a device ratio of 2 the board fills the 1280 x 1024 viewport with each board pixel a
    square of 4 x 4 screen pixels, as crisp on the screen as in the canvas."""
    page, game = first_board(browser, site, plan, "misionari", scale=2, whole=True)
    expect_on_screen(game)
    box = game.box()
    check(box["pixelsWide"] * 2 == box["width"] and box["height"] >= 800,
          "at scale 2 the canvas is %s: not the board zoomed 4 times" % box)
    play(game, steps["misionari"]["solution"]["steps"])
    expect_titles(game, "!!! ÚSPEŠNÝ PREVOZ !!!", "after the solution at scale 2")
    expect_clean(page, site.origin)


PHONE = (390, 844, 3, True)
LANDSCAPE = (844, 390, 3, True)


def test_phone(browser, site, plan, steps):
    """Both games won and lost by touch alone on a phone: the board takes the width, each tap
    is one action, and every verdict and outcome stands in full as text."""
    for name in GAMES:
        page, game = first_board(browser, site, plan, name, device=PHONE)
        expect_on_screen(game)
        box = game.box()
        check(box["width"] >= 370, "on the phone the board is %s" % box)
        for line_name, line in steps[name].items():
            if line_name in ("words", "keys"):
                continue
            play(game, line["steps"], by="tap")
            message = line["steps"][-1]["message"]
            check(message != "", "%s ends with no message" % line_name)
            expect_readable(game, "%s, %s" % (name, line_name))
        page.screenshot(os.path.join(plan, name + "-phone.png"))
        expect_clean(page, site.origin)


def test_landscape(browser, site, plan, steps):
    """A phone held sideways: the text goes beside the board, which takes the height; turned
    mid-game, the board is laid out again and shows the same game."""
    for name, line_name in (("misionari", "outnumbered"), ("vlk-koza-kapusta", "wolf-eats-goat")):
        page, game = first_board(browser, site, plan, name, device=LANDSCAPE)
        box = game.box()
        check(box["height"] >= 370, "sideways the board is %s" % box)
        expect_readable(game, name + " sideways")
        play(game, steps[name][line_name]["steps"], by="tap")
        expect_readable(game, name + " sideways, after " + line_name)
        before = game.client_pixels()
        page.emulate(*PHONE)
        page.wait_for("%s.getBoundingClientRect().width > 380" % game.canvas)
        check(game.client_pixels() == before, "turned upright, the board shows another game")
        expect_readable(game, name + " turned upright")
        page.screenshot(os.path.join(plan, name + "-landscape.png"))
        expect_clean(page, site.origin)


def test_tablet_and_zoom(browser, site, plan, steps):
    """A tablet (1024 x 768 at ratio 2) played by touch, and a laptop's 1280 x 1024 window
    zoomed to 150 % played by pen: the board fills what the text leaves, its canvas one pixel
    per screen pixel, showing the headless picture exactly."""
    for device in ((1024, 768, 2, True), (853, 683, 1.5, False)):
        page, game = first_board(browser, site, plan, "misionari", device=device)
        expect_on_screen(game)
        box = game.box()
        check(abs(box["pixelsWide"] - box["width"] * device[2]) < 0.5,
              "%s: the canvas is %s" % (device, box))
        check(box["width"] >= 0.9 * device[0] or box["height"] >= 0.75 * device[1],
              "%s: the board leaves the page empty: %s" % (device, box))
        expect_readable(game, "%s" % (device,))
        play(game, steps["misionari"]["outnumbered"]["steps"], by="tap" if device[3] else "pen")
        expect_readable(game, "%s, outnumbered" % (device,))
        expect_clean(page, site.origin)


def test_small_windows(browser, site, plan, steps):
    """From 320 x 320 up nothing overlaps, nothing is cut, the verdict included."""
    for width, height in ((320, 320), (500, 400), (360, 740), (1280, 600)):
        page, game = open_game(browser, site, plan, "misionari", device=(width, height, 1, False))
        play(game, steps["misionari"]["outnumbered"]["steps"])
        expect_readable(game, "%dx%d" % (width, height))
        if (width, height) == (500, 400):
            page.screenshot(os.path.join(plan, "misionari-500x400.png"))
        expect_clean(page, site.origin)


def test_scrollbars(browser, site, plan, _):
    """Where a desktop's scrollbars take room, the board is as large at load as after the
    window is resized to the same size, and no scrollbar stays."""
    for width, height in ((600, 500), (390, 844)):
        page, game = open_game(browser, site, plan, "misionari", device=(width, height, 1, False))
        game.settled()
        loaded = game.box()
        page.evaluate("window.dispatchEvent(new Event('resize'))")
        resized = game.box()
        room = page.evaluate("[document.documentElement.clientWidth, "
                             "document.documentElement.clientHeight]")
        check(loaded == resized and room == [width, height],
              "%dx%d: the board is %s at load, %s resized, in a room of %s" % (
                  width, height, loaded, resized, room))
        expect_clean(page, site.origin)


def focused(page):
    return page.evaluate("(() => { const e = document.activeElement; "
                         "return e ? e.tagName + (e.id ? '#' + e.id : '') : ''; })()")


def test_focus(browser, site, plan, steps):
    """The page's keyboard: the board takes keys only while it has the focus; Tab enters and
    leaves it, the first control then the focused one; Escape and Ctrl+Q end nothing; Enter
    on the link follows it."""
    tab = ("Tab", "Tab")
    # Shift+Tab from outside the page (nothing in it has the focus yet) reaches the buttons of
    # the game's keys, which follow the board, and then the board at its last control.
    page, game = open_game(browser, site, plan, "misionari")
    passed = []
    for _ in range(len(buttons(game)) + 1):
        page.key(*tab, modifiers=SHIFT)
        if focused(page).startswith("CANVAS"):
            break
        passed.append(page.evaluate("document.activeElement.textContent"))
    check(focused(page).startswith("CANVAS"), "Shift+Tab into the page reaches %s" % focused(page))
    check(passed == buttons(game)[::-1], "Shift+Tab into the page passed %s" % passed)
    active = page.evaluate("%s.getAttribute('aria-activedescendant')" % game.canvas)
    chosen = page.evaluate("document.getElementById('%s').textContent" % active)
    check(chosen == steps["misionari"]["words"]["controls"][-1],
          "Shift+Tab into the page chose '%s'" % chosen)
    expect_clean(page, site.origin)

    page, game = open_game(browser, site, plan, "misionari")
    page.key(*tab)
    check(focused(page) == "A", "the first Tab reaches %s, not the link" % focused(page))
    page.key(*tab)
    check(focused(page).startswith("CANVAS"), "the second Tab reaches %s" % focused(page))
    outline = "getComputedStyle(%s).outlineStyle" % game.canvas
    check(page.evaluate(outline) == "solid", "the focused board shows no outline")
    active = page.evaluate("%s.getAttribute('aria-activedescendant')" % game.canvas)
    chosen = page.evaluate("document.getElementById('%s').textContent" % active)
    check(chosen == steps["misionari"]["words"]["controls"][0],
          "entering the board chose '%s'" % chosen)
    for key, code, modifiers in (("Escape", "Escape", 0), ("q", "KeyQ", 2)):
        page.key(key, code, modifiers=modifiers)
    page.key("1", "Digit1")
    state, _ = game.words()
    check("v nej 1 misionár" in state and page.evaluate("document.querySelector('.okno "
                                                        "canvas') != null"),
          "after Escape and Ctrl+Q the game does not go on: %s" % state)
    page.key(*tab)
    check(not focused(page).startswith("CANVAS"), "Tab stays on the board")
    page.key("2", "Digit2")
    check(game.words()[0] == state, "the board took a key without the focus")
    # Firefox's driver goes on sending keys to the page while the browser's own bar has the
    # focus, so that there the page's Shift+Tab cannot come back from the bar.
    if browser.engine != "firefox":
        page.key(*tab, modifiers=SHIFT)
        check(focused(page).startswith("CANVAS"), "Shift+Tab does not come back to the board")
        check(page.evaluate("%s.getAttribute('aria-activedescendant')" % game.canvas) == active,
              "coming back, the board forgot its focused control")
        page.key(*tab, modifiers=SHIFT)
        check(focused(page) == "A", "Shift+Tab from the board reaches %s" % focused(page))
    game.click(0, 0)
    check(focused(page).startswith("CANVAS") and page.evaluate(outline) == "none",
          "a click on the board leaves it without the focus or with the keyboard's outline")
    page.key(*tab, modifiers=SHIFT)
    page.key("Enter", "Enter", text="\r")
    page.wait_for("location.pathname.endsWith('/index.html')")
    expect_clean(page, site.origin)


def ax_nodes(page):
    return [n for n in page.send("Accessibility.getFullAXTree")["nodes"] if not n.get("ignored")]


def ax_text(nodes, node):
    """The text inside an accessibility node."""
    by_id = {n["nodeId"]: n for n in nodes}
    texts, todo = [], list(node.get("childIds", []))
    while todo:
        child = by_id.get(todo.pop(0))
        if child is None:
            continue
        if child["role"]["value"] == "StaticText":
            texts.append(child["name"]["value"])
        else:
            todo[:0] = child.get("childIds", [])
    return "".join(texts)


def test_accessibility(browser, site, plan, steps):
    if browser.engine == "firefox":
        accessible_by_name(browser, site, plan, steps)
    else:
        accessible_tree(browser, site, plan, steps)


def accessible_by_name(browser, site, plan, steps):
    """What a screen reader is given, as far as Firefox's driver finds accessible nodes by role
    and name (it gives no descriptions): the board as one named application, its controls named
    by what a click does, the focused one as its active descendant, and each verdict and
    outcome in the status."""
    for name, line_name in (("misionari", "outnumbered"), ("vlk-koza-kapusta", "goat-eats-cabbage"),
                            ("vlk-koza-kapusta", "solution")):
        page, game = open_game(browser, site, plan, name)
        words = steps[name]["words"]
        boards = page.accessible(".okno", "application")
        check(boards == [words["name"]], "%s: the boards found: %s" % (name, boards))
        controls = page.accessible(".okno canvas", "button")
        check(controls == words["controls"], "%s: the board's controls are %s, not %s" % (
            name, controls, words["controls"]))
        page.key("Tab", "Tab")
        page.key("Tab", "Tab")
        page.key("ArrowDown", "ArrowDown")
        active = page.evaluate("%s.getAttribute('aria-activedescendant')" % game.canvas)
        chosen = page.evaluate("document.getElementById('%s').textContent" % active)
        check(chosen in controls, "%s: the active descendant is '%s'" % (name, chosen))
        play(game, steps[name][line_name]["steps"])
        wanted = steps[name][line_name]["steps"][-1]["message"]
        status = page.accessible(".okno", "status")
        check(status == [wanted], "%s, %s: the status says %s, not '%s'" % (
            name, line_name, status, wanted))
        expect_clean(page, site.origin)


def accessible_tree(browser, site, plan, steps):
    """What a screen reader is given: the board as one named application, its controls named
    by what a click does in the order of the focus, the focused one as its active descendant,
    its state as its description, and each verdict and outcome in a live status."""
    for name, line_name in (("misionari", "outnumbered"), ("vlk-koza-kapusta", "goat-eats-cabbage"),
                            ("vlk-koza-kapusta", "solution")):
        page, game = open_game(browser, site, plan, name)
        words = steps[name]["words"]
        nodes = ax_nodes(page)
        boards = [n for n in nodes if n["role"]["value"] == "application"]
        check(len(boards) == 1 and boards[0]["name"]["value"] == words["name"],
              "%s: the boards in the tree: %s" % (name, boards))
        board = boards[0]
        by_id = {n["nodeId"]: n for n in nodes}
        controls = [by_id[c]["name"]["value"] for c in board.get("childIds", [])
                    if c in by_id and by_id[c]["role"]["value"] == "button"]
        check(controls == words["controls"], "%s: the board's controls are %s, not %s" % (
            name, controls, words["controls"]))
        description = board.get("description", {}).get("value", "")
        check(description == steps[name][line_name]["steps"][0]["state"],
              "%s: the board is described as '%s'" % (name, description))
        page.key("Tab", "Tab")
        page.key("Tab", "Tab")
        page.key("ArrowDown", "ArrowDown")
        nodes = ax_nodes(page)
        board = [n for n in nodes if n["role"]["value"] == "application"][0]
        related = [node.get("idref") for p in board.get("properties", [])
                   if p["name"] == "activedescendant" for node in p["value"]["relatedNodes"]]
        active = page.evaluate("%s.getAttribute('aria-activedescendant')" % game.canvas)
        check(active and related == [active],
              "%s: the active descendant is %s in the tree, %s in the page" % (
                  name, related, active))
        play(game, steps[name][line_name]["steps"])
        wanted = steps[name][line_name]["steps"][-1]["message"]
        nodes = ax_nodes(page)
        status = [n for n in nodes if n["role"]["value"] == "status"]
        check(len(status) == 1 and ax_text(nodes, status[0]) == wanted and
              any(p["name"] == "live" and p["value"]["value"] == "polite"
                  for p in status[0].get("properties", [])),
              "%s, %s: the live status says %s, not '%s'" % (
                  name, line_name, [ax_text(nodes, s) for s in status], wanted))
        expect_clean(page, site.origin)


def test_offline(browser, site, plan, steps):
    """After one visit the service worker keeps the site: with the server gone a reload still
    plays. A new build's worker replaces the cache whole."""
    served = tempfile.mkdtemp(prefix="offline-")
    try:
        for name in os.listdir(site.folder):
            shutil.copy(os.path.join(site.folder, name), served)
        own = Site(served)
        page, game = open_game(browser, own, plan, "misionari")
        page.wait_for("navigator.serviceWorker.controller !== null")
        caches = page.wait_for("caches.keys().then(k => k.length == 1 && k)")
        check(caches[0].startswith("prevozy-"), "the cache is %s" % caches)
        # The next build: its worker names another cache and drops this one.
        worker = os.path.join(served, "sw.js")
        text = open(worker, encoding="utf-8").read().replace(caches[0], "prevozy-next")
        built = os.stat(worker).st_mtime
        open(worker, "w", encoding="utf-8").write(text)
        # The browser asks for the worker again only if it changed since the time the server
        # gave, to the second; a new build comes later than the one before, as here.
        os.utime(worker, (built + 2, built + 2))
        page.evaluate("navigator.serviceWorker.getRegistration().then(r => r.update())")
        page.wait_for("caches.keys().then(k => k.length == 1 && k[0] == 'prevozy-next')")
        own.close()
        for name in GAMES:
            width, height, _ = read_bmp(os.path.join(plan, name + ".bmp"))
            game = Game(page, "%s/%s.html" % (own.origin, name), (width, height))
            expect_board(game, os.path.join(plan, name + ".bmp"))
            first = steps[name]["solution"]["steps"]
            play(game, first[:2])
        # The single files the landing page offers for download and the icons come from the
        # cache too.
        wanted = [n + end for n in GAMES for end in ("-jeden-subor.html", "-192.png", "-512.png",
                                                     "-maskable-512.png")]
        lost = page.evaluate("Promise.all(%s.map(u => fetch(u).then(r => r.ok ? '' : u, "
                             "() => u))).then(f => f.filter(u => u))" % json.dumps(wanted))
        check(lost == [], "offline, the site has lost %s" % lost)
        page.navigate(own.origin + "/index.html")
        page.wait_for("document.querySelector('a.hrat') != null")
    finally:
        shutil.rmtree(served, ignore_errors=True)


def buttons(game):
    """The words of the buttons the page shows for the game's keys."""
    return game.page.evaluate(
        "[...document.querySelectorAll('.okno .prikazy button')].map(b => b.textContent)")


def tap_button(game, label):
    box = game.page.evaluate(
        "(() => { const b = [...document.querySelectorAll('.okno .prikazy button')]"
        ".find(b => b.textContent == %s), r = b.getBoundingClientRect(); "
        "return [r.left + r.width / 2, r.top + r.height / 2]; })()" % json.dumps(label))
    game.page.tap(*box)


def wait_for_words(game, wanted, seconds):
    """Waits until the board's state or message holds wanted."""
    for _ in range(int(seconds * 5)):
        if any(wanted in text for text in game.words()):
            return
        time.sleep(0.2)
    raise Failure("after %d s the words are %s, without '%s'" % (seconds, game.words(), wanted))


def test_help(browser, site, plan, steps):
    """On a phone, by touch alone: the hint's button says the next action, redo's puts back
    three crossings taken back pixel for pixel, and solving's plays to the win and stops at
    a tap on the board."""
    page, game = first_board(browser, site, plan, "misionari", device=PHONE)
    check(buttons(game) == ["Rada", "Vyriešiť", "Znovu urobiť"], "the buttons are %s" % buttons(game))
    tap_button(game, "Rada")
    wait_for_words(game, "Rada: nalodiť misionára 1 z ľavého brehu", 5)
    for step in steps["misionari"]["solution"]["steps"]:
        game.tap(*step["click"])
        if "Prevozov: 3." in game.words()[0]:
            break
    game.settled()
    before, title = game.client_pixels(), game.titles()
    undo = (411, 405)  # the arrow
    for _ in range(3):
        game.tap(*undo)
    wait_for_words(game, "Prevozov: 0.", 5)
    for _ in range(3):
        tap_button(game, "Znovu urobiť")
    wait_for_words(game, "Prevozov: 3.", 5)
    game.settled()
    check(game.client_pixels() == before and game.titles() == title,
          "redo did not put back the board as it was")
    tap_button(game, "Vyriešiť")
    for _ in range(150):
        if game.titles()[0] == "!!! ÚSPEŠNÝ PREVOZ !!!":
            break
        time.sleep(0.2)
    expect_titles(game, "!!! ÚSPEŠNÝ PREVOZ !!!", "after solving")
    game.tap(592, 424)  # "Znovu"
    tap_button(game, "Vyriešiť")
    time.sleep(2)
    game.tap(600, 20)  # the bare sky
    game.settled()
    stopped = game.client_pixels()
    time.sleep(2)
    check(game.client_pixels() == stopped, "solving went on after a tap on the board")
    expect_clean(page, site.origin)

    page, game = first_board(browser, site, plan, "vlk-koza-kapusta", device=PHONE)
    check(buttons(game) == ["Rada", "Vyriešiť"], "the buttons are %s" % buttons(game))
    tap_button(game, "Rada")
    wait_for_words(game, "Rada: naložiť kozu z pravého brehu do loďky", 5)
    tap_button(game, "Vyriešiť")
    wait_for_words(game, "NÁKLAD SA PODARILO PREVIEZŤ", 40)
    expect_clean(page, site.origin)


TESTS = {"first_boards": test_first_boards, "help": test_help, "missionaries": test_missionaries,
         "wolf_goat_cabbage": test_wolf_goat_cabbage, "keys": test_keys,
         "single_files": test_single_files, "without_decompression": test_without_decompression,
         "without_simd": test_without_simd, "scale_two": test_scale_two, "phone": test_phone,
         "landscape": test_landscape, "tablet_and_zoom": test_tablet_and_zoom,
         "small_windows": test_small_windows, "scrollbars": test_scrollbars, "focus": test_focus,
         "accessibility": test_accessibility, "offline": test_offline,
         "without_scripts": test_without_scripts}


def chromium():
    from cdp import Browser
    return Browser


def firefox():
    from bidi import Browser
    return Browser


def webkit():
    from webdriver import Browser
    return Browser


BROWSERS = {"chromium": chromium, "firefox": firefox, "webkit": webkit}


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[3] not in TESTS or (
            len(sys.argv) == 5 and sys.argv[4] not in BROWSERS):
        sys.exit(__doc__)
    folder, plan, name = sys.argv[1:4]
    engine = sys.argv[4] if len(sys.argv) == 5 else "chromium"
    steps = json.load(open(os.path.join(plan, "plan.json"), encoding="utf-8"))
    site = Site(folder)
    site.folder = os.path.abspath(folder)
    try:
        with BROWSERS[engine]()(scrollbars=name == "scrollbars") as browser:
            TESTS[name](browser, site, plan, steps)
    except Failure as failure:
        print("FAILED: %s" % failure)
        sys.exit(1)
    finally:
        site.close()
    print("passed: %s in %s" % (name, engine))


if __name__ == "__main__":
    main()
