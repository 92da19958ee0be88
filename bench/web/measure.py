#!/usr/bin/env python3
"""Measures the web edition beside its floor, in one run of headless Chromium: the transfer of
each page, gzipped (page, glue and module); navigation to the first drawn frame; a click's
release, which makes the click in every page, to the changed canvas pixels (the press and the
release are two commands of the browser's protocol, and the time between them is the driver's,
where on a desktop both come at once); with --idle, the main thread's time over 10 idle
seconds. The games' pages and the floor are served from 127.0.0.1, cross-origin isolated, each
opened in a browser context of its own, the single files from file://; the pages take turns, one navigation each per round, and every figure is a median
over the rounds (the clicks' over all clicks of all rounds, and apart over each page's first two,
which run code the page has not run before: the browser compiles it then). Prints a table, and
with --json FILE writes the figures.

The floor (bench/web/floor.html) is a bare page with a small module on the same HTML5
interface, linked as the games are (the web build's bench/web/floor.js and floor.wasm).

Usage: measure.py [--rounds N] [--idle] [--json FILE] WEB_BUILD"""
import argparse
import gzip
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from browser_test import Site  # noqa: E402
from cdp import Browser  # noqa: E402

# Records, in the page, when the canvas was first drawn on, when the mouse was last released and
# when the canvas was last drawn on after that, on the page's clock that starts at the
# navigation.
PROBE = """
(() => {
  window.Probe = {first: null, release: null, drawn: null};
  const Note = () => {
    const Now = performance.now();
    if (Probe.first === null) Probe.first = Now;
    if (Probe.release !== null) Probe.drawn = Now;
  };
  for (const Name of ['putImageData', 'drawImage']) {
    const Original = CanvasRenderingContext2D.prototype[Name];
    CanvasRenderingContext2D.prototype[Name] = function() {
      const Result = Original.apply(this, arguments);
      Note();
      return Result;
    };
  }
  addEventListener('pointerup', e => { Probe.release = performance.now(); Probe.drawn = null; },
                   true);
})();
"""

# What changes the board at each click: a cannibal boards, "Znovu" starts again; the goat
# boards, "Znovu" starts again. The floor repaints wherever it is clicked. Each with the client
# pixels its canvas shows across, however large the page draws it.
CLICKS = {"floor": ([(100, 100)], 634), "misionari": ([(114, 322), (590, 424)], 634),
          "vlk-koza-kapusta": ([(535, 110), (590, 448)], 639)}
# Each kind four times, so that the median is of clicks like most of a game's, not of the first
# of each kind.
CLICKS_PER_ROUND = 8
FIRST_CLICKS = 2


def gzipped(paths):
    """The bytes of the files gzipped, those the build gzipped already as they are."""
    def size(path):
        data = open(path, "rb").read()
        return len(data) if path.endswith("-gzip") else len(gzip.compress(data, 9))
    return sum(size(path) for path in paths)


def open_page(browser, url):
    """A new tab of its own (sharing no process, and so no compiled code, with those before
    it) at url, once its canvas has been drawn on: the tab and the time it took."""
    page = browser.new_page(alone=True)
    page.send("Network.setCacheDisabled", {"cacheDisabled": True})
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
    page.navigate(url)
    return page, page.wait_for("window.Probe && Probe.first")


def clicks(page, points, count, client_width):
    """Clicks at client points of a canvas that shows client_width pixels across."""
    time.sleep(0.3)  # what the page does after its first frame is over
    if not page.evaluate("crossOriginIsolated"):
        raise RuntimeError("the page's clock is not fine enough to time a click")
    box = page.evaluate("(() => { const r = document.querySelector('canvas')"
                        ".getBoundingClientRect(); return [r.left, r.top, r.width]; })()")
    per_pixel = box[2] / client_width
    times = []
    for i in range(count):
        x, y = points[i % len(points)]
        page.click(box[0] + (x + 0.5) * per_pixel, box[1] + (y + 0.5) * per_pixel)
        times.append(page.wait_for("Probe.drawn !== null && Probe.drawn - Probe.release"))
    return times


def idle(page):
    page.send("Performance.enable")
    before = page.metrics()
    time.sleep(10)
    after = page.metrics()
    return ((after["ScriptDuration"] - before["ScriptDuration"]) * 1000,
            (after["TaskDuration"] - before["TaskDuration"]) * 1000)


def measure(build, rounds, with_idle):
    """The figures of every page: the pages served from a folder of their own, which goes with
    the measurement, even when it fails."""
    served = tempfile.mkdtemp(prefix="measure-")
    try:
        return measure_served(build, served, rounds, with_idle)
    finally:
        shutil.rmtree(served, ignore_errors=True)


def measure_served(build, served, rounds, with_idle):
    site_folder = os.path.join(build, "site")
    for name in os.listdir(site_folder):
        shutil.copy(os.path.join(site_folder, name), served)
    shutil.copy(os.path.join(HERE, "floor.html"), served)
    for name in ("floor.js", "floor.wasm"):
        shutil.copy(os.path.join(build, "bench", "web", name), served)
    # Isolated from other origins, a page's clock counts in steps of 5 µs rather than 100 µs,
    # fine enough for a click that takes about one millisecond.
    site = Site(served, {"Cross-Origin-Opener-Policy": "same-origin",
                         "Cross-Origin-Embedder-Policy": "require-corp"})
    try:
        pages = {}  # name: (address, files, (clicked points, client width) or None)
        for name in CLICKS:
            # What the browser fetches: the games' modules gzipped, the floor's as it is.
            module = name + (".wasm" if name == "floor" else ".wasm-gzip")
            pages[name] = ("%s/%s.html" % (site.origin, name),
                           [name + ".html", name + ".js", module], CLICKS[name])
        for name in ("misionari", "vlk-koza-kapusta"):
            single = name + "-jeden-subor.html"
            pages[name + " (one file)"] = ("file://" + os.path.join(served, single), [single],
                                           None)
        figures = {name: {"transfer": gzipped([os.path.join(served, f) for f in files]),
                          "frames": [], "clicks": [], "first clicks": []}
                   for name, (_, files, _) in pages.items()}
        with Browser() as browser:
            for _ in range(rounds):
                for name, (url, _, points) in pages.items():
                    page, frame = open_page(browser, url)
                    figures[name]["frames"].append(frame)
                    if points:
                        taken = clicks(page, points[0], CLICKS_PER_ROUND, points[1])
                        figures[name]["clicks"] += taken
                        figures[name]["first clicks"] += taken[:FIRST_CLICKS]
                    page.close()
            if with_idle:
                for name, (url, _, points) in pages.items():
                    if points:
                        page, _ = open_page(browser, url)
                        time.sleep(2)  # the first crossing or repaint is over
                        figures[name]["idle"] = idle(page)
                        page.close()
    finally:
        site.close()
    for each in figures.values():
        each["frame"] = statistics.median(each.pop("frames"))
        for key, figure in (("clicks", "click"), ("first clicks", "first click")):
            taken = each.pop(key)
            each[figure] = statistics.median(taken) if taken else None
        each["clicks"] = CLICKS_PER_ROUND * rounds
    return figures


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--idle", action="store_true")
    parser.add_argument("--json")
    arguments = parser.parse_args()
    figures = measure(arguments.build, arguments.rounds, arguments.idle)
    if arguments.json:
        with open(arguments.json, "w") as out:
            json.dump(figures, out, indent=1)
    floor = figures["floor"]
    print("| page | transfer, gzipped | navigation to first frame, median of %d | release to "
          "changed pixels, median of %d | the same, each page's first %d, median of %d | "
          "script / all main-thread tasks, 10 idle s |"
          % (arguments.rounds, arguments.rounds * CLICKS_PER_ROUND, FIRST_CLICKS,
             arguments.rounds * FIRST_CLICKS))
    print("|---|---|---|---|---|---|")
    for name, each in figures.items():
        cells = ["%.1f KB (%.2f)" % (each["transfer"] / 1024, each["transfer"] / floor["transfer"]),
                 "%.1f ms (%.2f)" % (each["frame"], each["frame"] / floor["frame"])]
        for figure in ("click", "first click"):
            cells.append("%.3f ms (%.2f)" % (each[figure], each[figure] / floor[figure])
                          if each[figure] is not None else "—")
        cells.append("%.1f ms / %.1f ms" % each["idle"] if "idle" in each else "—")
        print("| %s | %s |" % (name, " | ".join(cells)))


if __name__ == "__main__":
    main()
