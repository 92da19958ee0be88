"""Plays a game through AT-SPI alone and checks what it says against the headless plan.

Usage: atspi_game.py PLAN.json PROGRAM WINDOW SCALE X Y
(WINDOW the X window, SCALE its screen pixels per pixel, X Y its client area's corner.)
"""
import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

plan_file, program, window, scale, left, top = sys.argv[1:7]
scale, left, top = int(scale), int(left), int(top)
with open(plan_file, encoding="utf-8") as f:
    plan = json.load(f)

# Long enough for a loaded machine; a wait that runs out is a failure, not a measurement.
TIMEOUT_S = 60
events = []


def fail(message):
    print(f"FAIL: {program}: {message}", file=sys.stderr)
    sys.exit(1)


def record(event):
    source = event.source
    events.append({
        "type": event.type,
        "id": source.accessibleId if source else None,
        "role": source.getRole() if source else None,
        "name": source.name if source else None,
        "detail1": event.detail1,
        "data": event.any_data if isinstance(event.any_data, str) else None,
    })


for kind in ("focus:", "object:state-changed:focused", "object:state-changed:showing",
             "object:announcement", "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(record, kind)


def wait_for(condition, what):
    """Runs the bus's events until condition() holds; fails after TIMEOUT_S."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        found = condition()
        if found:
            return found
        time.sleep(0.02)
    fail(f"waited in vain for {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == program:
            return app
    return None


app = wait_for(application, "the application on the bus")
if app.getRole() != pyatspi.ROLE_APPLICATION or app.childCount != 1:
    fail(f"application: role {app.getRoleName()}, {app.childCount} children")
frame = app[0]
if frame.getRole() != pyatspi.ROLE_FRAME or frame.name != plan["title"]:
    fail(f"frame: role {frame.getRoleName()}, name '{frame.name}'")
board = frame[0]
if board.getRole() != pyatspi.ROLE_PANEL or board.name != plan["name"]:
    fail(f"board: role {board.getRoleName()}, name '{board.name}'")
if board.description != plan["state"]:
    fail(f"board: description '{board.description}', expected '{plan['state']}'")


def buttons():
    return [c for c in board if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]


def rect(extents):
    return [extents.x, extents.y, extents.width, extents.height]


# Every control the keyboard reaches, in its order, named as the headless game names it and
# where the game's hotspot lies, scaled as the window is.
shown = buttons()
if [(b.accessibleId, b.name) for b in shown] != [(c["id"], c["name"]) for c in plan["controls"]]:
    fail("buttons: " + "; ".join(f"{b.accessibleId}: {b.name}" for b in shown))
for button, control in zip(shown, plan["controls"]):
    x, y, w, h = control["bounds"]
    within = [x * scale, y * scale, w * scale, h * scale]
    on_screen = [left + x * scale, top + y * scale, w * scale, h * scale]
    component = button.queryComponent()
    got = (rect(component.getExtents(pyatspi.WINDOW_COORDS)),
           rect(component.getExtents(pyatspi.DESKTOP_COORDS)))
    if got != (within, on_screen):
        fail(f"{control['id']}: extents {got}, expected {(within, on_screen)}")
    action = button.queryAction()
    if action.nActions != 1 or action.getName(0) != "click":
        fail(f"{control['id']}: actions {[action.getName(i) for i in range(action.nActions)]}")
# The button at a point of the window: that of the restart, which nothing overlaps.
x, y, w, h = plan["controls"][-1]["bounds"]
hit = board.queryComponent().getAccessibleAtPoint((x + w // 2) * scale, (y + h // 2) * scale,
                                                  pyatspi.WINDOW_COORDS)
if hit is None or hit.accessibleId != plan["controls"][-1]["id"]:
    fail(f"the button at the middle of {plan['controls'][-1]['id']}: {hit and hit.accessibleId}")
notification = [c for c in board if c.getRole() == pyatspi.ROLE_NOTIFICATION]
if len(notification) != 1 or notification[0].name:
    fail("no silent notification on the first board")


def focused_on(identifier):
    """True once both of the focus's events for the control identifier have come."""
    return lambda: {"focus:", "object:state-changed:focused"} <= {
        e["type"] for e in events
        if e["id"] == identifier and (e["type"] == "focus:" or e["detail1"] == 1)}


# The focus follows Tab from the first control on, and a screen reader's own focusing.
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
for control in plan["controls"][:3]:
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for(focused_on(control["id"]), f"the focus on {control['id']} after Tab")
    button = [b for b in buttons() if b.accessibleId == control["id"]][0]
    if not button.getState().contains(pyatspi.STATE_FOCUSED):
        fail(f"{control['id']}: not in the focused state")
last = plan["controls"][-1]["id"]
del events[:]
if not [b for b in buttons() if b.accessibleId == last][0].queryComponent().grabFocus():
    fail(f"{last}: grabFocus refused")
wait_for(focused_on(last), f"the focus on {last} after grabFocus")

# Each line played by the click actions alone; after each step the state the headless game
# had, and its message, when it has one, announced and shown as it came.
verdicts = 0
for line in plan["lines"]:
    for step in line:
        del events[:]
        target = [b for b in buttons() if b.accessibleId == step["invoke"]]
        if not target or not target[0].queryAction().doAction(0):
            fail(f"no click on {step['invoke']}")
        wait_for(lambda: board.description == step["state"] and frame.name == step["title"],
                 f"the state after {step['invoke']}: '{step['state']}'")
        message = step["message"]
        if message:
            wait_for(lambda: any(e["type"] == "object:announcement" and e["data"] == message
                                 for e in events), f"the announcement '{message}'")
            wait_for(lambda: any(e["type"] == "object:state-changed:showing" and
                                 e["detail1"] == 1 and e["role"] == pyatspi.ROLE_NOTIFICATION
                                 and e["name"] == message for e in events),
                     f"the notification '{message}'")
            verdicts += 1
print(f"{program}: {len(plan['controls'])} buttons, {len(plan['lines'])} lines, "
      f"{verdicts} verdicts heard")
