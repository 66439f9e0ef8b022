"""The user's side of wayland.sh: finds the program on the accessibility bus, presses Begin, and
checks after three seconds that the exercise is running: the cycle-second display has moved on
and the exhalation lamp is lit. Exits non-zero at the first thing missing."""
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
time.sleep(0.5)
begin = find(app, "push button", "Begin")
if begin is None:
    fail("no Begin button")
begin.queryAction().doAction(0)
time.sleep(3.2)
second = find(app, "label", "Current second of cycle (respiratory act)")
shown = second.queryText().getText(0, -1)
if not re.fullmatch(r"0?0:00:0[34]", shown):
    fail("three seconds after Begin the cycle second reads %r" % shown)
lit = [name for name in ("Inhalation", "Exhalation", "Stomach push or air suction",
                         "Stomach draw-in")
       if find(app, "check box", name).getState().contains(pyatspi.STATE_CHECKED)]
if lit != ["Exhalation"]:
    fail("the lamps lit in the exhalation's seconds: %r" % lit)
print("running on Wayland: the cycle second reads %s, the exhalation lamp is lit" % shown)
