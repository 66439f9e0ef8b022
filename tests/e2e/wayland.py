# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The user's side of wayland.sh: finds the program on the accessibility bus, presses Begin, and
checks that the exercise is running: the cycle-second display moves on to the exhalation's
seconds, and while it reads one of them, the exhalation lamp is lit. Exits non-zero at the first
thing missing."""
import re
import time

import pyatspi
from reader import fail, find_application


def find(root, role, name):
    if root.getRoleName() == role and root.name == name:
        return root
    for child in root:
        found = child is not None and find(child, role, name)
        if found:
            return found
    return None


app = find_application("Zelvan", 20)
begin, end = None, time.monotonic() + 20
while begin is None and time.monotonic() < end:
    begin = find(app, "push button", "Begin")
    if begin is None:
        time.sleep(0.1)
if begin is None:
    fail("no Begin button")
begin.queryAction().doAction(0)
second = find(app, "label", "Current second of cycle (respiratory act)")
lamps = [find(app, "check box", name) for name in
         ("Inhalation", "Exhalation", "Stomach push or air suction", "Stomach draw-in")]
# Seconds 3 to 8 of an act of 10 are the exhalation's. The lamps are read between two readings
# of the second that both fall in them, so that no tick comes between; a loaded machine may take
# its time to show them.
EXHALATION = re.compile(r"0?0:00:0[3-8]")
shown, seen = None, []
end = time.monotonic() + 30
while time.monotonic() < end:
    before = second.queryText().getText(0, -1)
    lit = [lamp.name for lamp in lamps if lamp.getState().contains(pyatspi.STATE_CHECKED)]
    after = second.queryText().getText(0, -1)
    seen.append(after)
    if EXHALATION.fullmatch(before) and before == after:
        shown = after
        break
    time.sleep(0.1)
if shown is None:
    fail("the cycle second never read one of the exhalation's: %r" % sorted(set(seen)))
if lit != ["Exhalation"]:
    fail("the lamps lit in the exhalation's second %s: %r" % (shown, lit))
print("running on Wayland: the cycle second reads %s, the exhalation lamp is lit" % shown)
