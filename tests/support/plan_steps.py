#!/usr/bin/env python3
"""Turns a line of play that the headless planner wrote (web_plan's plan.json) into steps for
the real-window tests' players, one a line: "click X Y" at a client point, "key KEYS" in
xdotool's names, "wait MS". Beside the steps, in OUT.title the title the line ends with and,
for a line that ends with a message on the board, in OUT.message its red pixels and its box.

Usage: plan_steps.py PLAN_JSON GAME LINE OUT"""
import json
import sys

# The planner's key codes, as the browser names them, in xdotool's names; digits stand alone.
KEYS = {"Tab": "Tab", "Enter": "Return", "Space": "space", "ArrowLeft": "Left",
        "ArrowRight": "Right", "ArrowUp": "Up", "ArrowDown": "Down"}


def main():
    plan, game, name, out = sys.argv[1:]
    line = json.load(open(plan, encoding="utf-8"))[game][name]
    with open(out, "w", encoding="utf-8") as steps:
        for step in line["steps"]:
            if "click" in step:
                print("click", *step["click"], file=steps)
            elif "key" in step:
                _, code, shift = step["key"]
                key = code[len("Digit"):] if code.startswith("Digit") else KEYS[code]
                print("key", ("shift+" if shift else "") + key, file=steps)
            elif "wait" in step:
                print("wait", step["wait"], file=steps)
    with open(out + ".title", "w", encoding="utf-8") as title:
        title.write(line["steps"][-1]["title"])
    if "message" in line:
        message = line["message"]
        with open(out + ".message", "w", encoding="utf-8") as red:
            red.write(" ".join(map(str, [message["red"], *message["box"]])))


if __name__ == "__main__":
    main()
