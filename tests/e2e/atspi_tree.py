"""What the AT-SPI reader scripts share: failing with a reason, waiting with a bound, and walking
a program's tree of accessible objects. Exits 1 after an "ERROR" line when AT-SPI cannot be read
from Python at all."""

import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print(f"ERROR AT-SPI cannot be read from Python ({error}); install python3-pyatspi")
    sys.exit(1)

BOUND_SECONDS = 10


def fail(message):
    print(f"ERROR {message}", flush=True)
    sys.exit(1)


def wait_for(condition, what):
    deadline = time.monotonic() + BOUND_SECONDS
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        found = condition()
        if found:
            return found
        time.sleep(0.02)
    fail(f"within {BOUND_SECONDS} s: {what}")


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def walk(node, depth=0):
    """Every object from node down, each with its depth below node."""
    yield depth, node
    for child in children(node):
        yield from walk(child, depth + 1)


def find(root, condition):
    """The first object from root down that meets the condition; None if none does."""
    for _, node in walk(root):
        if condition(node):
            return node
    return None


def states(node):
    state_set = node.get_state_set()
    return sorted(s.value_nick for s in Atspi.StateType.__enum_values__.values() if state_set.contains(s))


def find_app(name):
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() == name:
            return app
    return None
