# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program's panel icon, as a panel on a private session bus sees it.
    panelicon.py FOLDER off|english|russian|gone|hung|late|arrives|replaced|longact
FOLDER holds the program and its timer.ini. `off`: with the switch off nothing registers.
`english`: Begin from the icon's menu, then each second of a 15-second act (Beginner, RAD 15)
read from the icon: the phase's colour in its centre, a ring filled as far as the act has gone,
and the tooltip; a click hides the window while the exercise goes on and shows it again; Pause
and Go on from the menu hold the exercise and go on from the same second; Quit
closes the program as Alt+F4 does. `russian`: the menu and tooltip in Russian, what is left of a
session of 5 minutes, and Quit with the window hidden. `gone`: the panel goes away while the
window is hidden, and the window shows again. `hung` and `late`: a panel that never answers, or
answers every call three seconds late, never stops the window: its caption goes on showing the
time of day as the Setup menu opens during an exercise, as the icon is switched on, and as the
program starts with the icon on; a SIGTERM closes it at once. `arrives` and `replaced`: no
watcher, or a hung one, when the program starts, and a panel a few seconds after the window: the
icon registers with it. `longact`: in an act of 120 s an icon equal to the one shown is not sent
again."""
import math
import os
import re
import subprocess
import sys
import time

from gi.repository import GLib

from panelhost import PanelHost

YELLOW, GREEN, RED, NAVY = (255, 255, 0), (0, 128, 0), (255, 0, 0), (0, 0, 128)
# The lamp each second of a 15-second act lights, in Beginner mode with the default exhalation.
PHASES = {1: YELLOW, 2: YELLOW, 9: RED, 15: NAVY, **{s: GREEN for s in [*range(3, 9), *range(10, 15)]}}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def picture(host, pixels=24):
    """The icon's picture of `pixels` square, as rows of (r, g, b) or None where transparent."""
    for width, height, data in host.get("IconPixmap"):
        if width == pixels and height == pixels:
            data = bytes(data)
            return [[None if data[4 * (y * width + x)] < 128 else
                     tuple(data[4 * (y * width + x) + 1:4 * (y * width + x) + 4])
                     for x in range(width)] for y in range(height)]
    fail(f"no {pixels}-pixel picture in the icon")


def ring_filled(rows):
    """The part of the ring that is black, going round it once at its middle."""
    centre, radius = len(rows) / 2, len(rows) * 16.5 / 48
    steps, black = 360, 0
    for i in range(steps):
        angle = 2 * math.pi * (i + 0.5) / steps
        x = int(centre + radius * math.sin(angle))
        y = int(centre - radius * math.cos(angle))
        if rows[y][x] is not None and max(rows[y][x]) < 60:
            black += 1
    return black / steps


def tooltip(host):
    _, _, title, _ = host.get("ToolTip")
    return title


def window_mapped(pid):
    ids = subprocess.run(["xdotool", "search", "--pid", str(pid), "--name", ":"],
                         capture_output=True, text=True).stdout.split()
    for window in ids:
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        if "IsViewable" in info:
            return True
    return False


def caption(window):
    return subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                          text=True).stdout.strip()


def main_window(pid):
    """The program's window, once it is mapped, its caption a time of day."""
    end = time.monotonic() + 20
    while time.monotonic() < end:
        for window in subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                      "--name", ":"], capture_output=True, text=True).stdout.split():
            return window
        time.sleep(0.1)
    fail("the program's window never showed")


def ticking(window, what):
    """The caption, the time of day, changes twice: the window is not stopped. A panel that
    stops it does so for 25 seconds; a machine however loaded shows two seconds within 10."""
    seen, end = [caption(window)], time.monotonic() + 10
    while time.monotonic() < end and len(seen) < 3:
        now = caption(window)
        if now != seen[-1]:
            seen.append(now)
        time.sleep(0.05)
    if len(seen) < 3:
        fail(f"{what}: the window stood still, its caption {seen}")


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def hide_by_click(host, program):
    # A click on the icon hides the shown, active window; the first may only activate it, where
    # the panel took the focus.
    for _ in range(2):
        host.activate()
        if host.run_for(10, lambda: not window_mapped(program.pid)):
            return
    fail("a click on the icon never hid the window")


folder, case = sys.argv[1], sys.argv[2]
zelvan = os.path.join(folder, "zelvan")
ini = os.path.join(folder, "timer.ini")

if case in ("hung", "late"):
    here = os.path.dirname(os.path.abspath(__file__))
    watcher = subprocess.Popen([sys.executable, os.path.join(here, "panelhost.py"),
                                *(["hang"] if case == "hung" else ["late", "3"])],
                               stdout=subprocess.PIPE, text=True)
    if watcher.stdout.readline().strip() != "serving":
        fail("the watcher did not start")
    try:
        # The icon off: the Setup menu opened during an exercise, and the icon switched on.
        program = subprocess.Popen([zelvan])
        window = main_window(program.pid)
        ticking(window, "at start")
        # Without a window manager, the focus is given directly.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False,
                       stderr=subprocess.DEVNULL)
        key("F5")
        key("alt+s")
        ticking(window, "with the Setup menu open")
        # "Icon in the panel", the sixth item, switched on if it is offered.
        key("Down", "Down", "Down", "Down", "Down", "Return")
        ticking(window, "after the icon was switched on")
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            fail("SIGTERM did not close the program")
        # The icon on at start.
        with open(ini) as text:
            if "PanelIcon=1" not in text.read():
                with open(ini, "a") as more:
                    more.write("[Switches]\nPanelIcon=1\n")
        program = subprocess.Popen([zelvan])
        ticking(main_window(program.pid), "started with the icon on")
        program.terminate()
        try:
            if program.wait(5) != 0:
                fail(f"the close ended with status {program.returncode}")
        except subprocess.TimeoutExpired:
            program.kill()
            fail("SIGTERM did not close the program started with the icon on")
    finally:
        watcher.kill()
    with open(os.path.join(folder, "journal.csv")) as journal:
        if ",close," not in journal.read():
            fail("the exercise was not journalled")
    print(f"panel icon, a panel that is {case}: 1 passed, 0 failed")
    sys.exit(0)

if case == "longact":
    # An act of 120 s goes round in 60 steps of two seconds: an icon equal to the one shown is not
    # sent again, so that over a stretch of exhalation (Experienced, an exhalation of 60 s) the
    # panel is told of a new icon every other second, where its tooltip changes every second.
    host = PanelHost()
    program = subprocess.Popen([zelvan])
    if not host.run_for(30, lambda: bool(host.items)):
        fail("the icon never registered")
    host.click("Begin")
    if not host.run_for(30, lambda: tooltip(host).startswith("Zelvan\nSecond 10 of")):
        fail(f"second 10 never came: {tooltip(host)!r}")
    before = len(host.signals)
    if not host.run_for(30, lambda: tooltip(host).startswith("Zelvan\nSecond 22 of")):
        fail(f"second 22 never came: {tooltip(host)!r}")
    told = host.signals[before:]
    icons, tips = told.count("NewIcon"), told.count("NewToolTip")
    program.terminate()
    program.wait(10)
    if icons < 3 or 2 * icons > tips + 2:
        fail(f"over {tips} seconds the panel was told of {icons} new icons")
    print("panel icon, a long act: 1 passed, 0 failed")
    sys.exit(0)

if case in ("arrives", "replaced"):
    # A login whose panel is still starting: no watcher at start, or one that hangs, and the
    # panel a few seconds after the window; the icon, switched on, shows once the panel is there.
    here = os.path.dirname(os.path.abspath(__file__))
    hung = None
    if case == "replaced":
        hung = subprocess.Popen([sys.executable, os.path.join(here, "panelhost.py"), "hang"],
                                stdout=subprocess.PIPE, text=True)
        if hung.stdout.readline().strip() != "serving":
            fail("the hung watcher did not start")
    program = subprocess.Popen([zelvan])
    try:
        window = main_window(program.pid)
        ticking(window, "before the panel came")
        if hung:
            hung.kill()
            hung.wait()
        host = PanelHost()
        if not host.run_for(30, lambda: bool(host.items)):
            fail(f"the icon never registered with a panel that came after the window ({case})")
        if host.get("Title") != "Zelvan":
            fail(f"the icon that registered says {host.get('Title')!r}")
    finally:
        if hung:
            hung.kill()
        program.terminate()
    if program.wait(10) != 0:
        fail(f"the close ended with status {program.returncode}")
    print(f"panel icon, a panel that {case} after the window: 1 passed, 0 failed")
    sys.exit(0)

host = PanelHost()
program = subprocess.Popen([zelvan])
# Switched off, nothing may register in the seconds an icon takes to; on, it must in time.
registered = host.run_for(5 if case == "off" else 30, lambda: bool(host.items))
if case == "off":
    program.terminate()
    program.wait(10)
    if registered:
        fail("the icon registered with the switch off")
    print("panel icon, switch off: 1 passed, 0 failed")
    sys.exit(0)
if not registered:
    fail("the icon never registered")
if case == "gone":
    # The panel goes away with the window hidden: the window shows, since nothing else would
    # bring it back.
    hide_by_click(host, program)
    host.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                       "ReleaseName", GLib.Variant("(s)", ("org.kde.StatusNotifierWatcher",)),
                       None, 0, -1, None)
    if not host.run_for(10, lambda: window_mapped(program.pid)):
        fail("the window stayed hidden when the panel went away")
    program.terminate()
    if program.wait(10) != 0:
        fail(f"the close ended with status {program.returncode}")
    print("panel icon, the panel gone: 1 passed, 0 failed")
    sys.exit(0)
if host.get("Title") != "Zelvan" or tooltip(host) != "Zelvan":
    fail(f"stopped, the icon says {host.get('Title')!r} and {tooltip(host)!r}")

english = case == "english"
texts = (["Begin", "Show window", "Quit"] if english else ["Начать", "Показать окно", "Выход"])
labels = list(host.menu().values())
if [label.replace("_", "") for label in labels if label] != texts or \
        not all("_" in label for label in labels if label):
    fail(f"the menu is {labels}")
host.click(texts[0])
second = re.compile(r"Second (\d+) of the act, RAD 0?0:00:15" if english
                    else r"Секунда (\d+) акта, ПДА 0?0:00:15")
if not host.run_for(10, lambda: second.search(tooltip(host))):
    fail(f"Begin from the menu did not begin: the tooltip says {tooltip(host)!r}")
stop = "Stop" if english else "Остановить"
if stop not in [label.replace("_", "") for label in host.menu().values()]:
    fail(f"the menu does not offer {stop} while the exercise runs: {host.menu()}")

if english:
    seen = {}
    # Each second read as a panel reads it; a reading that a tick splits is taken again. A
    # second a loaded machine let pass unread is read in a later act: every act shows all 15.
    end = time.monotonic() + 4 * 15 + 4
    while time.monotonic() < end and len(seen) < 15:
        before = tooltip(host)
        rows = picture(host)
        if tooltip(host) != before:
            continue
        found = second.search(before)
        s = int(found.group(1)) if found else 0
        if s >= 1 and s not in seen:
            seen[s] = (rows[len(rows) // 2][len(rows) // 2], ring_filled(rows), before)
        host.run_for(0.1)
    for s in range(1, 16):
        if s not in seen:
            fail(f"second {s} was never shown in the panel (seen {sorted(seen)})")
        centre, filled, text = seen[s]
        if centre != PHASES[s]:
            fail(f"second {s}: the centre is {centre}, not {PHASES[s]}")
        if abs(filled - s / 15) > 0.04:
            fail(f"second {s}: the ring is {filled:.2f} full, not {s / 15:.2f}")
        if not re.search(r"^Zelvan\nSecond \d+ of the act, RAD 0?0:00:15\nTotal time 0?0:00:\d\d$",
                         text):
            fail(f"second {s}: the tooltip is {text!r}")

    # With its menu open the icon goes on, but its tooltip waits, so that the panel never shows it
    # over the menu; it follows again as the menu closes.
    host.menu_shown(True)
    mark = len(host.signals)
    if not host.run_for(10, lambda: host.signals[mark:].count("NewIcon") >= 3):
        fail("the icon stood still while its menu was open")
    if "NewToolTip" in host.signals[mark:]:
        fail(f"the tooltip changed while the menu was open: {host.signals[mark:]}")
    host.menu_shown(False)
    mark = len(host.signals)
    if not host.run_for(10, lambda: "NewToolTip" in host.signals[mark:]):
        fail("the tooltip did not follow again once the menu closed")

    # The exercise goes on in the panel while the window is hidden; another click shows it.
    hide_by_click(host, program)
    hidden = tooltip(host)
    if not host.run_for(10, lambda: tooltip(host) != hidden):
        fail("the exercise stood still while the window was hidden")
    host.activate()
    if not host.run_for(10, lambda: window_mapped(program.pid)):
        fail("a click on the hidden window's icon did not show it")

    # Pause in the icon's menu holds the exercise, which the tooltip says, while the window's
    # clock goes on; Go on goes on from the same second.
    host.click("Pause")
    if not host.run_for(10, lambda: tooltip(host).endswith("\nPaused")):
        fail(f"Pause in the menu did not pause: the tooltip says {tooltip(host)!r}")
    held = tooltip(host)
    ticking(main_window(program.pid), "paused")
    host.run_for(0.2)
    if tooltip(host) != held:
        fail(f"the paused exercise moved on: {held!r}, then {tooltip(host)!r}")
    host.click("Go on")
    held_second = second.search(held).group(1)
    if not host.run_for(10, lambda: second.search(tooltip(host)) and
                        second.search(tooltip(host)).group(1) != held_second):
        fail(f"Go on did not go on: the tooltip says {tooltip(host)!r}")
    if "Paused" in tooltip(host):
        fail(f"gone on, the tooltip still says {tooltip(host)!r}")

else:
    # A session of 5 minutes: the tooltip says what is left of it.
    if not host.run_for(10, lambda: re.search(r"\nОсталось: 0:04:5\d$", tooltip(host))):
        fail(f"the tooltip does not say what is left of the session: {tooltip(host)!r}")
    # Quit closes a hidden window too.
    hide_by_click(host, program)
host.click(texts[2])
try:
    status = program.wait(10)
except subprocess.TimeoutExpired:
    program.kill()
    fail("Quit in the icon's menu did not end the program")
if status != 0:
    fail(f"Quit ended the program with status {status}")
with open(os.path.join(folder, "timer.ini")) as ini:
    if "PanelIcon=1" not in ini.read():
        fail("timer.ini does not keep the switch")
with open(os.path.join(folder, "journal.csv")) as journal:
    last = journal.read().splitlines()[-1]
if ",close," not in last:
    fail(f"the exercise running at Quit was journalled as {last}")
print(f"panel icon, {case}: 1 passed, 0 failed")
