# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The programmes of the real program, with a panel on a private session bus, in English.
    panelprogrammes.py FOLDER box|rename
FOLDER holds the program. `box`: the panel icon's menu offers the user's programmes by their names as
written ("Rock & Roll", "snake_case"), and what another copy of the program saves or deletes
without being opened. With the box that asks to delete P open, Q begun from the panel: OK deletes
P and nothing else, and the exercise is Q's. `rename`: with the dialog that renames P open, a panel that
comes only then (the icon made, the programmes read again) and Q begun from it: OK renames P, and
the program ends well (a sanitized build would say so of memory read after it was freed)."""
import os
import subprocess
import sys
import time

from gi.repository import GLib

from panelhost import PanelHost


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def shown(label):
    """A dbusmenu label as a panel shows it: '__' is a '_', and a '_' marks the next character."""
    text, i = "", 0
    while i < len(label):
        if label[i] == "_" and i + 1 < len(label):
            i += 1
        text += label[i]
        i += 1
    return text


def offered(host):
    """The programmes the icon's menu offers to begin, as the panel shows them, by id."""
    _, (_, _, children) = host.call(host.get("Menu"), "com.canonical.dbusmenu", "GetLayout",
                                    GLib.Variant("(iias)", (0, -1, [])))
    for child in children:
        if shown(child[1].get("label", "")) == "Begin a programme":
            return {grand[0]: shown(grand[1].get("label", "")) for grand in child[2]}
    fail("the menu offers no programmes to begin")


def begin_from_panel(host, name):
    ids = [i for i, text in offered(host).items() if text == name]
    if not ids:
        fail(f"the panel does not offer {name!r}: {offered(host)}")
    host.call(host.get("Menu"), "com.canonical.dbusmenu", "Event",
              GLib.Variant("(isvu)", (ids[0], "clicked", GLib.Variant("s", ""), 0)))
    if not host.run_for(10, lambda: "Second" in host.get("ToolTip")[2]):
        fail(f"{name} begun from the panel did not begin")


def window_named(pid, name, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                                "--name", f"^{name}$"], capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    fail(f"no window {name!r} came")


def keys(window, *sequence):
    # Without a window manager, the focus is given directly.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False,
                   stderr=subprocess.DEVNULL)
    for key in sequence:
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.3)


def programme_file(name, text):
    with open(os.path.join(folder, "programmes", name), "w") as out:
        out.write(f"[Programme]\nName={text}\nStart=0\nStepBack=0\n"
                  "[Timer settings]\nPDA=10\nExhalationTime=7\n[User]\nBeginner=1\n"
                  "[Switches]\nSounds=0\n[Session]\nUnit=0\nAmount=0\n"
                  "[Lengthening]\nStep=0\nEveryActs=0\nTarget=0\n")


def name_in(file):
    with open(os.path.join(folder, "programmes", file)) as text:
        return [line[5:].strip() for line in text if line.startswith("Name=")][0]


def until(host, what, holds):
    if not host.run_for(10, holds):
        fail(what)


def closed_well(program, programme):
    # A second of it shown, so that it is journalled.
    until(host, "the exercise showed no second", lambda: "Second 0 " not in host.get("ToolTip")[2])
    program.terminate()
    try:
        status = program.wait(20)
    except subprocess.TimeoutExpired:
        program.kill()
        fail("SIGTERM did not close the program")
    if status != 0:
        fail(f"the close ended with status {status}")
    with open(os.path.join(folder, "journal.csv")) as journal:
        last = journal.read().splitlines()[-1]
    if not last.endswith(f",close,10,0,{programme}"):
        fail(f"the exercise was journalled as {last}")


folder, case = sys.argv[1], sys.argv[2]
zelvan = os.path.join(folder, "zelvan")
os.makedirs(os.path.join(folder, "programmes"), exist_ok=True)
for file, name in [("p.ini", "P"), ("q.ini", "Q"), ("rock.ini", "Rock & Roll"),
                   ("snake.ini", "snake_case")]:
    programme_file(file, name)
settings = "[Switches]\nPanelIcon=1\n[User]\nLanguage=0\nProgramme=P\n"
with open(os.path.join(folder, "timer.ini"), "w") as ini:
    ini.write(settings)

if case == "rename":
    # No panel yet: the dialog that renames P open, then the panel comes and Q is begun from it.
    program = subprocess.Popen([zelvan])
    window = window_named(program.pid, ".*:.*")
    keys(window, "alt+u", "p", "Up", "Up", "Return")
    dialog = window_named(program.pid, "Rename programme")
    host = PanelHost()
    until(host, "the icon never registered with the panel that came", lambda: bool(host.items))
    begin_from_panel(host, "Q")
    keys(dialog, "ctrl+a", "R", "Return")
    # Its file takes the new name too.
    until(host, "P was not renamed",
          lambda: os.path.exists(os.path.join(folder, "programmes", "R.ini")))
    if name_in("R.ini") != "R" or os.path.exists(os.path.join(folder, "programmes", "p.ini")):
        fail(f"P was renamed into {os.listdir(os.path.join(folder, 'programmes'))}")
    if name_in("q.ini") != "Q":
        fail(f"Q was renamed {name_in('q.ini')!r}")
    until(host, "the renamed programme is not offered", lambda: "R" in offered(host).values())
    closed_well(program, "Q")
    print("panel programmes, the rename: 1 passed, 0 failed")
    sys.exit(0)

# The names as written; another copy's programme offered, and one it deletes gone, as they come.
host = PanelHost()
program = subprocess.Popen([zelvan])
until(host, "the icon never registered", lambda: bool(host.items))
if sorted(offered(host).values()) != ["P", "Q", "Rock & Roll", "snake_case"]:
    fail(f"the panel offers {sorted(offered(host).values())}")
programme_file("other.ini", "From another copy")
until(host, "a programme another copy saved is not offered",
      lambda: "From another copy" in offered(host).values())
os.remove(os.path.join(folder, "programmes", "other.ini"))
until(host, "a programme another copy deleted is still offered",
      lambda: "From another copy" not in offered(host).values())

# User, Programmes, Delete programme… (the last item, Up from the first): the box asks about P;
# Q is begun from the
# the panel meanwhile, then OK.
window = window_named(program.pid, ".*:.*")
keys(window, "alt+u", "p", "Up", "Return")
box = window_named(program.pid, "Zelvan")
begin_from_panel(host, "Q")
keys(box, "Return")
until(host, "P was not deleted", lambda: not os.path.exists(os.path.join(folder, "programmes",
                                                                           "p.ini")))
if name_in("q.ini") != "Q" or sorted(os.listdir(os.path.join(folder, "programmes"))) != \
        ["q.ini", "rock.ini", "snake.ini"]:
    fail(f"the deletion touched another: {sorted(os.listdir(os.path.join(folder, 'programmes')))}")
until(host, "the deleted programme is still offered", lambda: "P" not in offered(host).values())
closed_well(program, "Q")
print("panel programmes, the names and the box: 1 passed, 0 failed")
