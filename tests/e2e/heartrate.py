# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The reader's side of heartrate.sh, on the accessibility bus and the private system bus:
    heartrate.py choose FOLDER   chooses the stand-in's strap by keyboard in Setup, Heart
                                 rate…, and follows an exercise with it, the strap lost and back
    heartrate.py says TEXT       waits for the line below the map to say TEXT
Exits non-zero, saying what was missing, at the first thing that is."""
import re
import subprocess
import sys
import time

import pyatspi
from reader import fail, find_application
from gi.repository import Gio, GLib

STRAP = "Polar H10 1234ABCD"


def nodes(root):
    found = []

    def walk(node):
        found.append(node)
        for child in node:
            if child is not None:
                walk(child)

    walk(root)
    return found


def heart_line(app):
    """What the line below the map says of the heart, or None."""
    for node in nodes(app):
        if node.getRoleName() == "label" and node.name.startswith("Heart rate:"):
            return node.name
    return None


def wait_for(what, check, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.1)
    fail("never " + (what() if callable(what) else what))


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def stand_in(method, signature=None, *args):
    bus = Gio.DBusConnection.new_for_address_sync(
        __import__("os").environ["DBUS_SYSTEM_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    bus.call_sync("org.bluez", "/standin", "org.zelvan.StandIn", method,
                  GLib.Variant(signature, args) if signature else None, None, 0, 5000, None)


def rate(beats_per_minute, intervals=()):
    """A measurement: an 8-bit rate with skin contact, and beat intervals in 1/1024 s."""
    value = [0x16 if intervals else 0x06, beats_per_minute]
    for interval in intervals:
        value += [interval & 0xff, interval >> 8]
    return value


def press(app, name):
    """Presses the button `name` as a screen reader does."""
    buttons = [n for n in nodes(app) if n.getRoleName() == "push button" and n.name == name]
    if not buttons:
        fail("no button %r" % name)
    buttons[0].queryAction().doAction(0)


def choose(app):
    # Setup, then its item by its letter; the dialog lists the strap once the search finds it.
    key("alt+s")
    time.sleep(0.3)
    key("h")
    wait_for("a strap listed in the dialog", lambda: any(
        n.getRoleName() == "list item" and n.name.startswith(STRAP) for n in nodes(app)), 30)
    # From "No strap" to the strap, and OK.
    key("Down")
    key("Return")
    wait_for("the strap connected", lambda: heart_line(app) == f"Heart rate: {STRAP} connected"
             or None, 30)
    print("chosen and connected")


def follow(app, folder):
    # Rates that rise and fall within each act of 4 s, a measurement a second.
    rates = [60, 66, 72, 64, 58, 70, 76, 62]
    stand_in("Play", "(aayu)", [rate(r) for r in rates * 4], 1000)
    press(app, "Begin")
    began = time.monotonic()
    shown = set()
    swing = wait_for(lambda: "an act's swing shown (the line said %r)" % shown, lambda: (
        shown.add(heart_line(app)) or
        next((s for s in shown if s and ", swing " in s), None)), 30)
    if not re.fullmatch(r"Heart rate: \d+ bpm, swing \d+\.\d, mean \d+\.\d", swing):
        fail("the line says %r" % swing)
    rates_shown = {int(m.group(1)) for s in shown if s
                   for m in [re.match(r"Heart rate: (\d+) bpm", s)] if m}
    if not rates_shown or not rates_shown <= set(rates):
        fail("rates shown %r of %r" % (rates_shown, rates))
    print("rates shown", sorted(rates_shown), "then", swing)

    # A value cut short: said, and the next measurement shown again.
    stand_in("Send", "(ay)", [0x01, 60])
    wait_for("the unreadable measurement said", lambda: heart_line(app) ==
             f"Heart rate: {STRAP} sent a measurement that cannot be read", 10)
    wait_for("a rate again", lambda: re.match(r"Heart rate: \d+ bpm", heart_line(app) or ""), 10)
    # Lost: said so, and the pacer goes on; back, and the rates come again.
    stand_in("Vanish")
    wait_for("the loss said", lambda: heart_line(app) == f"Heart rate: {STRAP} lost, reconnecting…"
             or heart_line(app) == f"Heart rate: {STRAP} does not connect; trying again", 20)
    stand_in("Return")
    wait_for("the strap back with a rate", lambda: re.match(
        r"Heart rate: \d+ bpm", heart_line(app) or ""), 30)
    print("lost and back")
    press(app, "Stop")
    wait_for("the exercise stopped", lambda: any(
        n.getRoleName() == "push button" and n.name == "Begin" for n in nodes(app)), 20)
    # For the journal's duration to be checked against: the pacer kept its pace meanwhile.
    with open(folder + "/breathed", "w") as out:
        print(round(time.monotonic() - began), file=out)


if __name__ == "__main__":
    app = find_application("Zelvan", 20)
    if sys.argv[1] == "choose":
        choose(app)
        follow(app, sys.argv[2])
    else:
        wait_for("the line saying %r (it said %r)" % (sys.argv[2], heart_line(app)),
                 lambda: heart_line(app) == sys.argv[2], 30)
