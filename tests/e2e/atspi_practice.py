"""Answers a practice question through AT-SPI and the keyboard, as a blind user with a screen reader does.

Usage: /usr/bin/python3 atspi_practice.py APP TITLE

Waits until APP shows a window named TITLE with its answer field focused, then prints every object
of that window as "TOLD role|name|description", and "LAMP name" for each lamp of its panel
("hours, 16, on"). It adds up the lit lamps' weights per field, prints "ANSWER HH:MM", types the
hours and minutes with xdotool and presses Return, and prints "VERDICT name" once the window's
alert reads a verdict. Then it presses Return on the empty fields of the next question and prints
that verdict too. Each alert that a verdict showed is printed as "ANNOUNCED name".
Exits 1 after an "ERROR" line when something cannot be read within its bound.
"""

import subprocess
import sys
import time

from atspi_tree import Atspi, GLib, fail, find, find_app, wait_for, walk

LAMP_STATES = ("on", "off")


def is_focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def lamp_reading(name):
    """("hours", 16, True) for "hours, 16, on"; None for anything else."""
    parts = name.split(", ")
    if len(parts) != 3 or parts[2] not in LAMP_STATES or not parts[1].isdigit():
        return None
    return parts[0], int(parts[1]), parts[2] == "on"


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def main():
    if len(sys.argv) != 3:
        fail(__doc__)
    app_name, title = sys.argv[1:3]
    try:
        app = wait_for(lambda: find_app(app_name), f"{app_name} on the accessibility bus")
    except GLib.Error as error:
        fail(f"no accessibility bus: {error.message}")
    window = wait_for(
        lambda: find(app, lambda node: node.get_role() == Atspi.Role.FRAME and node.get_name() == title),
        f"a window named {title}",
    )
    wait_for(
        lambda: find(window, lambda node: node.get_role() == Atspi.Role.TEXT and is_focused(node)),
        "a focused answer field",
    )

    announced = []

    def on_showing(event):
        if event.source.get_role() == Atspi.Role.ALERT and event.detail1:
            announced.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")

    sums = {}
    for _, node in walk(window):
        name, description = node.get_name() or "", node.get_description() or ""
        print(f"TOLD {node.get_role_name()}|{name}|{description}")
        reading = lamp_reading(name)
        if reading:
            print(f"LAMP {name}")
            field, weight, lit = reading
            sums[field] = sums.get(field, 0) + (weight if lit else 0)
    if "hours" not in sums or "minutes" not in sums:
        fail(f"no lamps of the hours and minutes among {sorted(sums)}")
    print(f"ANSWER {sums['hours']:02d}:{sums['minutes']:02d}", flush=True)

    alert = find(window, lambda node: node.get_role() == Atspi.Role.ALERT)
    if alert is None:
        fail("the window has no alert for its verdict")

    def verdict_after(keys):
        before = alert.get_name()
        for key in keys:
            xdotool(*key)
        return wait_for(lambda: alert.get_name() != before and alert.get_name(), "a new verdict")

    # The focus is on the hours; Tab goes on to the minutes.
    print("VERDICT " + verdict_after(
        [("type", str(sums["hours"])), ("key", "Tab"), ("type", str(sums["minutes"])), ("key", "Return")]
    ).replace("\n", " / "), flush=True)
    print("VERDICT " + verdict_after([("key", "Return")]).replace("\n", " / "), flush=True)

    end = time.monotonic() + 1
    while len(announced) < 2 and time.monotonic() < end:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)
    for name in announced:
        print("ANNOUNCED " + name.replace("\n", " / "))
    listener.deregister("object:state-changed:showing")


main()
