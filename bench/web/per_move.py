#!/usr/bin/env python3
"""What a move costs the browser beside the desktop, in one run: the CPU time of a crossing of
the wolf, goat and cabbage game, in headless Chromium's renderer (1280 x 1024 at ratio 1 and 2)
and in the desktop's program plus the X server it draws on (Xvfb, scale 1), each the game's
solution (seven crossings with the boardings between them) played ROUNDS times by clicks, the
two taking turns, after one solution each that is not counted with them: in it the browser
compiles the module's busiest functions again at its top tier, on threads of the renderer, and
its cost is shown apart. Beside the renderer stands the browser's GPU process, which composes
its screen as the X server does the desktop's, and the floor of the same frames and clicks: a
bare page (frames.html) with a canvas of the game's size that puts the boat's part of it as
often as the crossing does, is clicked as often as the game, and computes nothing. And the
renderer's memory after 10 new games of the missionaries and after 1,000, each after a forced
collection. CPU time is read from /proc, summed over every thread of the processes (for the
browser, of the renderer that came with the page's tab). Prints a table, and with --json FILE
writes the figures.

Usage: per_move.py [--rounds N] [--json FILE] WEB_BUILD DESKTOP_PROGRAM PLAN_FOLDER
(the plan folder is what tests/web/web_plan writes: the solution's clicks and waits)"""
import argparse
import glob
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
sys.dont_write_bytecode = True
from browser_test import Game, Site, read_bmp  # noqa: E402
from cdp import Browser  # noqa: E402
from engine import end_group, run_marked  # noqa: E402

GAME = "vlk-koza-kapusta"
# A cannibal boards, then "Znovu" starts a new game.
NEW_GAME = [(114, 322), (590, 424)]


def cpu_seconds(pids):
    """The CPU time so far of every thread of the processes, in seconds."""
    total = 0
    for pid in pids:
        for stat in glob.glob("/proc/%d/task/*/schedstat" % pid):
            try:
                total += int(open(stat).read().split()[0])
            except (OSError, IndexError, ValueError):
                pass  # a thread that ended meanwhile
    return total / 1e9


def descendants(pid):
    """The process and every process under it."""
    found, todo = [], [pid]
    while todo:
        each = todo.pop()
        found.append(each)
        for children in glob.glob("/proc/%d/task/*/children" % each):
            try:
                todo += [int(c) for c in open(children).read().split()]
            except OSError:
                pass
    return found


def processes(browser, kind):
    """The browser's processes of the kind (renderer, gpu-process)."""
    pids = []
    for pid in descendants(browser.process.pid):
        try:
            # Chromium writes the command lines of most of its children again, as one line.
            words = open("/proc/%d/cmdline" % pid, "rb").read().replace(b"\0", b" ").split()
            if b"--type=" + kind.encode() in words:
                pids.append(pid)
        except OSError:
            pass
    return pids


def renderers(browser):
    return processes(browser, "renderer")


def resident_kb(pids):
    total = 0
    for pid in pids:
        for line in open("/proc/%d/status" % pid):
            if line.startswith("VmRSS:"):
                total += int(line.split()[1])
    return total


def play_line(click, steps, cross=None):
    """Plays the solution's steps by the given click, each wait followed by a pause of the
    crossing's length and a little more, after cross() where given. Returns the number of
    crossings."""
    crossings = 0
    for step in steps:
        if "click" in step:
            click(*step["click"])
        else:
            crossings += 1
            if cross:
                cross()
            time.sleep(step["wait"] / 1000 + 0.3)
    return crossings


def own_page(browser, site, name, client, ratio=None):
    """A game's page in a tab with a process of its own, once it settled: the tab, the game and
    the renderers that came with it."""
    others = set(renderers(browser))
    page = browser.new_page(scale=ratio, alone=True)
    game = Game(page, "%s/%s.html" % (site.origin, name), client)
    game.settled()
    return page, game, [pid for pid in renderers(browser) if pid not in others]


class WebGame:
    def __init__(self, browser, site, plan, ratio):
        width, height, _ = read_bmp(os.path.join(plan, GAME + ".bmp"))
        self.page, self.game, self.renderers = own_page(browser, site, GAME, (width, height),
                                                        ratio)
        self.gpu = processes(browser, "gpu-process")
        self.ratio = ratio

    def crossing(self, steps, restart):
        """The renderer's CPU time per crossing and the GPU process's. The canvas is found
        before, not at each click: asking the page where it stands would be the renderer's work
        too, which the desktop's clicks do not have."""
        box = self.game.box()

        def click(x, y):
            self.game.page.click(*self.game.point(x, y, box))

        before = cpu_seconds(self.renderers), cpu_seconds(self.gpu)
        crossings = play_line(click, steps)
        spent = cpu_seconds(self.renderers) - before[0], cpu_seconds(self.gpu) - before[1]
        self.game.click(*restart)
        self.game.settled()
        return spent[0] / crossings, spent[1] / crossings

    def close(self):
        self.page.close()


class BareFrames:
    """The floor: bench/web/frames.html in a tab of its own at the same ratio, its canvas of
    the game's size and shown as large, putting a crossing's frames, and clicked as often as
    the game is, where the game's canvas stands, with nothing listening."""

    def __init__(self, browser, site, web):
        box = web.game.box()
        others = set(renderers(browser))
        self.page = browser.new_page(scale=web.ratio, alone=True)
        self.page.navigate("%s/frames.html#%dx%dx%s" % (site.origin, box["pixelsWide"],
                                                        box["pixelsHigh"], box["width"]))
        self.page.wait_for("typeof cross == 'function'")
        self.renderers = [pid for pid in renderers(browser) if pid not in others]
        self.point = (box["width"] / 2, box["height"] / 2)

    def crossing(self, line):
        """The renderer's CPU time per crossing of the line: its clicks, then its frames, at
        the game's pace."""
        before = cpu_seconds(self.renderers)
        crossings = play_line(lambda x, y: self.page.click(*self.point), line,
                              lambda: self.page.evaluate("cross()"))
        return (cpu_seconds(self.renderers) - before) / crossings

    def close(self):
        self.page.close()


class DesktopGame:
    """The desktop's program on a display of its own, clicked by xdotool."""

    def __init__(self, program, folder):
        reading, writing = os.pipe()
        self.display = run_marked(["Xvfb", "-displayfd", str(writing), "-screen", "0",
                                   "1280x1024x24", "-nolisten", "tcp"], folder,
                                  pass_fds=(writing,))
        os.close(writing)
        with os.fdopen(reading) as written:
            self.env = dict(os.environ, DISPLAY=":" + written.readline().strip())
        self.program = run_marked([program], folder, env_extra={"DISPLAY": self.env["DISPLAY"]})
        self.window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                      str(self.program.pid)], env=self.env, check=True,
                                     stdout=subprocess.PIPE, text=True).stdout.split()[0]
        time.sleep(1)  # the first picture is up

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y),
                        "click", "1"], env=self.env, check=True)

    def crossing(self, steps, restart):
        pids = [self.program.pid, self.display.pid]
        before = cpu_seconds(pids)
        crossings = play_line(self.click, steps)
        spent = cpu_seconds(pids) - before
        self.click(*restart)
        time.sleep(0.5)
        return spent / crossings

    def close(self):
        end_group(self.program)
        end_group(self.display)


def memory(browser, site, plan):
    """The renderer's resident memory, the page's script heap (KB) and its DOM nodes after 10
    new games of the missionaries and after 1,000, each after a forced collection (and the
    nodes before it too: those the page dropped are still there until then)."""
    width, height, _ = read_bmp(os.path.join(plan, "misionari.bmp"))
    page, game, pids = own_page(browser, site, "misionari", (width, height))
    page.send("Performance.enable")
    figures = {}
    played = 0
    for wanted in (10, 1000):
        while played < wanted:
            for point in NEW_GAME:
                game.click(*point)
            played += 1
        game.settled()
        uncollected = page.metrics()["Nodes"]
        page.send("HeapProfiler.collectGarbage")
        time.sleep(0.5)
        metrics = page.metrics()
        figures[wanted] = {"resident": resident_kb(pids), "nodes": metrics["Nodes"],
                           "nodes before the collection": uncollected,
                           "script heap": metrics["JSHeapUsedSize"] / 1024}
    page.close()
    return figures


def measure(build, program, plan, rounds):
    steps = json.load(open(os.path.join(plan, "plan.json"), encoding="utf-8"))[GAME]
    line = steps["solution"]["steps"]
    # "Znovu": the last click of a line that ends with it is no crossing's; the solution does
    # not, and the next round starts from a new game.
    restart = (590, 448)
    folder = tempfile.mkdtemp(prefix="per-move-")
    site = Site(os.path.join(build, "site"))
    bare_site = Site(HERE)
    desktop = None
    try:
        with Browser() as browser:
            webs = {ratio: WebGame(browser, site, plan, ratio) for ratio in (1, 2)}
            bares = {ratio: BareFrames(browser, bare_site, web) for ratio, web in webs.items()}
            desktop = DesktopGame(program, folder)
            desktop.crossing(line, restart)
            first = {"web, first solution": webs[1].crossing(line, restart)[0],
                     "web at ratio 2, first solution": webs[2].crossing(line, restart)[0]}
            for bare in bares.values():
                bare.crossing(line)
            taken = {name: [] for name in ("desktop", "web", "web at ratio 2", "GPU process",
                                           "GPU process at ratio 2", "bare page",
                                           "bare page at ratio 2")}
            for _ in range(rounds):
                taken["desktop"].append(desktop.crossing(line, restart))
                for name, ratio in (("web", 1), ("web at ratio 2", 2)):
                    renderer, gpu = webs[ratio].crossing(line, restart)
                    taken[name].append(renderer)
                    taken[name.replace("web", "GPU process")].append(gpu)
                    taken[name.replace("web", "bare page")].append(
                        bares[ratio].crossing(line))
            for each in list(webs.values()) + list(bares.values()):
                each.close()
            figures = {name: statistics.median(values) * 1000 for name, values in taken.items()}
            figures.update({name: value * 1000 for name, value in first.items()})
            figures["memory"] = memory(browser, site, plan)
    finally:
        if desktop:
            desktop.close()
        site.close()
        bare_site.close()
        shutil.rmtree(folder, ignore_errors=True)
    return figures


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("build")
    parser.add_argument("program")
    parser.add_argument("plan")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--json")
    arguments = parser.parse_args()
    figures = measure(arguments.build, arguments.program, arguments.plan, arguments.rounds)
    if arguments.json:
        with open(arguments.json, "w") as out:
            json.dump(figures, out, indent=1)
    floor = figures["desktop"]
    print("| CPU per crossing, median of %d solutions after one not counted | ms | ratio to the "
          "desktop |" % arguments.rounds)
    print("|---|---|---|")
    for name in ("desktop", "web", "web at ratio 2", "web, first solution",
                 "web at ratio 2, first solution", "GPU process", "GPU process at ratio 2",
                 "bare page", "bare page at ratio 2"):
        print("| %s | %.1f | %.2f |" % (name, figures[name], figures[name] / floor))
    print("| web / bare page | %.2f at ratio 1 | %.2f at ratio 2 |" % (
        figures["web"] / figures["bare page"],
        figures["web at ratio 2"] / figures["bare page at ratio 2"]))
    memory_figures = figures["memory"]
    after = [memory_figures[10], memory_figures[1000]]
    print("| renderer after 10 / 1,000 new games, collected | %.1f MB / %.1f MB resident, "
          "%.1f MB / %.1f MB script heap | %d / %d nodes (%d / %d before the collection) |"
          % tuple([m["resident"] / 1024 for m in after] + [m["script heap"] / 1024 for m in after]
                  + [m["nodes"] for m in after] +
                  [m["nodes before the collection"] for m in after]))


if __name__ == "__main__":
    main()
