# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The reader's side of screenreader.sh: finds the program on the AT-SPI bus, prints what a
screen reader finds in its window, checks it, listens to a 10-second exercise begun and stopped
through the reader's own actions, and opens History to hear what its chart sums up. Prints a
transcript; exits non-zero at the first thing missing."""
import re
import time

import pyatspi
from reader import fail, find_application
from gi.repository import Atspi, GLib


def everything(root):
    found = []

    def walk(node, depth):
        found.append((depth, node))
        for child in node:
            if child is not None:
                walk(child, depth + 1)

    walk(root, 0)
    return found


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return None


def value_of(node):
    try:
        value = node.queryValue()
        return (value.currentValue, value.minimumValue, value.maximumValue)
    except NotImplementedError:
        return None


def line_of(depth, node):
    parts = ["  " * depth + node.getRoleName(), repr(node.name)]
    if node.description:
        parts.append("described " + repr(node.description))
    text = text_of(node)
    if text:
        parts.append("text " + repr(text))
    value = value_of(node)
    if value is not None:
        parts.append("value %g of %g..%g" % value)
    if node.getState().contains(pyatspi.STATE_CHECKED):
        parts.append("checked")
    return " ".join(parts)


def one(nodes, role, name):
    matches = [n for _, n in nodes if n.getRoleName() == role and n.name == name]
    if len(matches) != 1:
        fail("%d %s named %r, not one" % (len(matches), role, name))
    return matches[0]


app = find_application("Zelvan", 20)
time.sleep(0.5)
nodes = everything(app)
print("--- the window as a screen reader finds it")
for depth, node in nodes:
    if node.getRoleName() not in ("filler", "panel") or node.name:
        print(line_of(depth, node))

one(nodes, "frame", "Zelvan")
for name in ("RAD", "Exhalation time"):
    picker = one(nodes, "spin button", name)
    if not re.fullmatch(r"0?0:00:\d\d", text_of(picker) or ""):
        fail("the %s picker reads %r" % (name, text_of(picker)))
for name in ("Total time of exercise", "Current second of cycle (respiratory act)"):
    if text_of(one(nodes, "label", name)) != "0:00:00":
        fail("the display %r does not read 0:00:00" % name)
lamps = [one(nodes, "check box", name) for name in
         ("Inhalation", "Exhalation", "Stomach push or air suction", "Stomach draw-in")]
bars = [n for _, n in nodes if n.getRoleName() == "progress bar"]
if len(bars) != 3 or any(value_of(bar) is None for bar in bars):
    fail("not three progress bars with values")
status = [n for _, n in nodes if n.getRoleName() == "status bar"]
if len(status) != 1:
    fail("no status bar to announce the phases")
begin = one(nodes, "push button", "Begin")

# Begun and stopped as a reader's user does it, by the button's action.
print("--- a 10-second exercise, heard")
heard = []
started = []


def press(button):
    action = button.queryAction()
    action.doAction(0)


def on_name(event):
    if event.source.getRoleName() != "status bar":
        return
    heard.append((time.monotonic(), event.source.name))
    print("%5.1f s  announced %r" % (heard[-1][0] - started[0], heard[-1][1]))
    if len(heard) == 4:
        GLib.timeout_add(300, pyatspi.Registry.stop)


def begin_exercise():
    started.append(time.monotonic())
    press(begin)
    return False


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
GLib.timeout_add(500, begin_exercise)
GLib.timeout_add(16000, pyatspi.Registry.stop)
pyatspi.Registry.start()
pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
stop = one(everything(app), "push button", "Stop")
lit = [lamp.name for lamp in lamps if lamp.getState().contains(pyatspi.STATE_CHECKED)]
print("lit while running:", lit)
press(stop)
# A pressed button clicks a moment later, as it shows itself pressed first.
deadline = time.monotonic() + 5
while stop.name != "Begin" and time.monotonic() < deadline:
    time.sleep(0.1)
if stop.name != "Begin":
    fail("the exercise did not stop")

names = [name for _, name in heard]
expected = ["Inhalation", "Exhalation", "Stomach draw-in", "Inhalation"]
if names != expected:
    fail("announced %r, not %r" % (names, expected))
# Begin tells the first phase at once; the rest come when their second does: the third second,
# the tenth, the first of the next act.
# A tick the machine delivers late is not made up, so each may come a little late.
gaps = [b[0] - a[0] for a, b in zip(heard, heard[1:])]
if any(abs(gap - want) > 0.8 for gap, want in zip(gaps, [2, 7, 1])):
    fail("the announcements came %s seconds apart, not 2, 7 and 1" % ["%.1f" % g for g in gaps])
if lit != ["Inhalation"]:
    fail("the lamps checked while running: %r" % lit)

# History, opened from its menu item as a reader's user does, says what its chart sums up.
print("--- History")
history_item = [n for _, n in everything(app)
                 if n.getRoleName() == "menu item" and n.name.replace("&", "") == "History…"]
if not history_item:
    fail("no History… menu item")
# The item opens a modal window inside the action's own call, which answers only once that
# window is closed: the call is left to time out while the window is read.
Atspi.set_timeout(1000, -1)
try:
    press(history_item[0])
except GLib.GError:
    pass
dialog = None
deadline = time.monotonic() + 10
while dialog is None and time.monotonic() < deadline:
    time.sleep(0.2)
    for child in app:
        if child is not None and child.name == "Practice history":
            dialog = child
if dialog is None:
    fail("History did not open")
chart = [n for _, n in everything(dialog) if n.name.startswith("Minutes of practice per day")]
if not chart:
    fail("History's chart has no name")
print(line_of(0, chart[0]))
if not re.fullmatch(r"[\d.]+ minutes of practice in the last 30 days, on 1 of them",
                    chart[0].description):
    fail("the chart is described as %r" % chart[0].description)
press(one(everything(dialog), "push button", "Close"))
