"""Reads a running program through AT-SPI, as a screen reader does, while stepping its faked time.

Usage: /usr/bin/python3 atspi_reader.py APP TIMESTAMP_FILE DAY START WARM STEP...

Waits until APP is on the accessibility bus with a shown panel named START (a time of day), then
prints every object of its tree as "TREE depth|role|name|description|states". It then listens
for name changes, writes each later time to TIMESTAMP_FILE (which libfaketime in the program
reads) and waits until the shown panel reads it, printing "ANNOUNCED name" for each name change a
panel raised. WARM and START alternate first until the program is known to send its events.
Exits 1 after an "ERROR" line when something cannot be read within its bound.
"""

import os
import sys
import time

from atspi_tree import Atspi, BOUND_SECONDS, GLib, fail, find, find_app, states, wait_for, walk


def shown_panel(app):
    return find(app, lambda node: node.get_role() == Atspi.Role.PANEL and "showing" in states(node))


def set_time(timestamp_file, day, clock):
    # Written whole and renamed, so the program never reads half a line.
    partial = timestamp_file + ".new"
    with open(partial, "w", encoding="ascii") as out:
        out.write(f"{day} {clock}\n")
    os.replace(partial, timestamp_file)


def main():
    if len(sys.argv) < 7:
        fail(__doc__)
    app_name, timestamp_file, day, start, warm = sys.argv[1:6]
    steps = sys.argv[6:]
    try:
        app = wait_for(
            lambda: find_app(app_name),
            f"{app_name} on the accessibility bus (started by at-spi2-core's bus launcher)",
        )
    except GLib.Error as error:
        fail(f"no accessibility bus: {error.message}")
    panel = wait_for(lambda: shown_panel(app), "a shown panel")
    wait_for(lambda: panel.get_name() == start, f"the shown panel reading {start} (it reads {panel.get_name()})")

    for depth, node in walk(app):
        fields = [node.get_role_name(), node.get_name(), node.get_description(), " ".join(states(node))]
        print(f"TREE {depth}|" + "|".join(f or "" for f in fields))

    announced = []
    seconds_seen = []

    # The time stands still until the next step, so the name read now is the one announced.
    def on_name_change(event):
        if event.source.get_role() == Atspi.Role.PANEL:
            announced.append(event.source.get_name())
        else:
            seconds_seen.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_name_change)
    listener.register("object:property-change:accessible-name")

    def step(clock):
        seconds_seen.clear()
        set_time(timestamp_file, day, clock)
        # The seconds caption changes last in a tick, so its event means the panel's came too.
        return wait_for(
            lambda: panel.get_name() == clock and clock[-2:] in seconds_seen,
            f"the panel reading {clock} (it reads {panel.get_name()}) and its seconds' event",
        )

    # The program learns of a new listener a moment after it registers.
    deadline = time.monotonic() + BOUND_SECONDS
    while True:
        seconds_seen.clear()
        set_time(timestamp_file, day, warm)
        wait_for(lambda: panel.get_name() == warm, f"the panel reading {warm}")
        end = time.monotonic() + 0.5
        while warm[-2:] not in seconds_seen and time.monotonic() < end:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.02)
        if warm[-2:] in seconds_seen:
            break
        if time.monotonic() > deadline:
            fail("the program sent no name-change events")
        warm, start = start, warm
    announced.clear()

    for clock in steps:
        step(clock)
    for name in announced:
        print(f"ANNOUNCED {name}")
    listener.deregister("object:property-change:accessible-name")


main()
