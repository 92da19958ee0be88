#!/usr/bin/env python3
"""Measures the web edition beside its floor, in one run of headless Chromium: transfer size
(gzipped), navigation to the first frame (median of 7), click to changed canvas pixels (median
of 20) and main-thread time over 10 idle seconds. Prints the README's table rows.

Usage: measure.py SITE POZADIE.bmp"""
import gzip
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

# Records, in the page, when the canvas was first drawn on and when it was last drawn on after
# the last press of the mouse, on the page's clock that starts at the navigation.
PROBE = """
(() => {
  window.Probe = {first: null, press: null, drawn: null};
  const Note = () => {
    const Now = performance.now();
    if (Probe.first === null) Probe.first = Now;
    if (Probe.press !== null) Probe.drawn = Now;
  };
  for (const Name of ['putImageData', 'drawImage']) {
    const Original = CanvasRenderingContext2D.prototype[Name];
    CanvasRenderingContext2D.prototype[Name] = function() {
      const Result = Original.apply(this, arguments);
      Note();
      return Result;
    };
  }
  addEventListener('pointerdown', e => { Probe.press = performance.now(); Probe.drawn = null; },
                   true);
})();
"""


def gzipped(paths):
    return sum(len(gzip.compress(open(p, "rb").read(), 9)) for p in paths)


def first_frame(browser, url):
    times = []
    for _ in range(7):
        page = browser.new_page()
        page.send("Network.setCacheDisabled", {"cacheDisabled": True})
        page.send("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        page.navigate(url)
        times.append(page.wait_for("window.Probe && Probe.first"))
        page.send("Page.close")
    return statistics.median(times)


def clicks(page, points, client_width):
    """Clicks at client points of a canvas that shows client_width pixels across."""
    box = page.evaluate("(() => { const r = document.querySelector('canvas')"
                        ".getBoundingClientRect(); return [r.left, r.top, r.width]; })()")
    per_pixel = box[2] / client_width
    times = []
    for i in range(20):
        x, y = points[i % len(points)]
        page.click(box[0] + (x + 0.5) * per_pixel, box[1] + (y + 0.5) * per_pixel)
        times.append(page.wait_for("Probe.drawn !== null && Probe.drawn - Probe.press"))
    return statistics.median(times)


def idle(page):
    page.send("Performance.enable")
    before = page.metrics()
    time.sleep(10)
    after = page.metrics()
    return ((after["ScriptDuration"] - before["ScriptDuration"]) * 1000,
            (after["TaskDuration"] - before["TaskDuration"]) * 1000)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site_folder, picture = sys.argv[1:]
    served = tempfile.mkdtemp(prefix="measure-")
    for name in os.listdir(site_folder):
        shutil.copy(os.path.join(site_folder, name), served)
    shutil.copy(os.path.join(HERE, "floor.html"), served)
    shutil.copy(picture, os.path.join(served, "POZADIE.bmp"))
    site = Site(served)
    # What changes the board at each click: a cannibal boards, "Znovu" starts again; the goat
    # boards, "Znovu" starts again. The floor repaints wherever it is clicked.
    pages = {
        "floor": ("floor.html", ["floor.html", "POZADIE.bmp"], [(100, 100)], 640),
        "misionari": ("misionari.html", ["misionari.html", "misionari.js", "misionari.wasm"],
                      [(114, 322), (590, 424)], 634),
        "vlk-koza-kapusta": ("vlk-koza-kapusta.html", ["vlk-koza-kapusta.html",
                                                       "vlk-koza-kapusta.js",
                                                       "vlk-koza-kapusta.wasm"],
                             [(535, 110), (590, 448)], 639),
    }
    rows = {}
    try:
        with Browser() as browser:
            for name, (page_name, files, points, client_width) in pages.items():
                url = "%s/%s" % (site.origin, page_name)
                size = gzipped([os.path.join(served, f) for f in files])
                frame = first_frame(browser, url)
                page = browser.new_page()
                page.send("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
                page.navigate(url)
                page.wait_for("window.Probe && Probe.first")
                time.sleep(0.5)
                click = clicks(page, points, client_width)
                time.sleep(2)  # the last crossing or repaint is over
                script, tasks = idle(page)
                rows[name] = (size, frame, click, script, tasks)
                single = os.path.join(served, name + "-jeden-subor.html")
                if os.path.exists(single):
                    rows[name + " (one file)"] = (gzipped([single]), None, None, None, None)
    finally:
        site.close()
        shutil.rmtree(served, ignore_errors=True)
    floor = rows["floor"]
    print("| page | transfer, gzipped | first frame, median of 7 | click to pixels, median of 20"
          " | script / all main-thread tasks, 10 idle s |")
    print("|---|---|---|---|---|")
    for name, (size, frame, click, script, tasks) in rows.items():
        cells = ["%.0f KB (%.2f x floor)" % (size / 1024, size / floor[0])]
        if frame is None:
            cells += ["—", "—", "—"]
        else:
            cells.append("%.1f ms (%.2f x)" % (frame, frame / floor[1]))
            cells.append("%.2f ms (%.2f x)" % (click, click / floor[2]))
            cells.append("%.1f ms / %.1f ms" % (script, tasks))
        print("| %s | %s |" % (name, " | ".join(cells)))


if __name__ == "__main__":
    main()
