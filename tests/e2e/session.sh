#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A session with the real program in a real X window, as a person has it: started from /, it
# opens with the time of day as its caption and the program's name as its class; Begin lights
# the inhalation lamp at once; with the sounds on the exercise goes on, its cues played from the
# program's folder; Stop journals the exercise, and User, History opens the History window from
# its module; Alt+F4 in the RAD picker, during a second exercise, closes it cleanly, writes its
# settings and journals that exercise too.
# Run on an X server (onxvfb.sh): session.sh PROGRAM SETTINGS_FILE, where SETTINGS_FILE is the timer.ini the
# program reads (it is written with the sounds on first) and must write at close.
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
program=$1
settings=$2
# In a sanitizer build: whole stacks for the leaks of the platform's libraries, which the
# suppressions name by library and which the quick unwinder would cut short.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
printf '[Switches]\nSounds=1\n' > "$settings"
journal=$(dirname "$settings")/journal.csv
rm -f "$journal"

cd /
"$program" & pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true' EXIT

# Up to 20 s: a sanitizer build, next to another test, starts slowly.
window=$(windowOf $pid 200)
[ -n "$window" ] || { echo "FAIL: no window appeared"; exit 1; }
waitFor 200 clientOf "$window" || { echo "FAIL: the window was never drawn"; exit 1; }

name=$(xdotool getwindowname "$window")
[[ $name =~ ^[0-9]{1,2}:[0-9]{2}:[0-9]{2}( [AP]M)?$ ]] ||
  { echo "FAIL: caption is '$name', not a time of day"; exit 1; }
xprop -id "$window" WM_CLASS | grep -q '"Zelvan"' || { echo "FAIL: class is not Zelvan"; exit 1; }
# The class is the desktop entry's StartupWMClass, and a task bar that shows the icon name shows
# the program's.
desktop=$(dirname "$0")/../../desktop/org.example.Zelvan.desktop
grep -qx "StartupWMClass=$(xprop -id "$window" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')" "$desktop" ||
  { echo "FAIL: the class is not the desktop entry's StartupWMClass"; exit 1; }
xprop -id "$window" _NET_WM_ICON_NAME | grep -q '= "Zelvan"$' ||
  { echo "FAIL: the icon name is $(xprop -id "$window" _NET_WM_ICON_NAME)"; exit 1; }

lampOf "$window"
[ -n "$LAMP_ROW" ] || { echo "FAIL: no silver inhalation lamp at start"; exit 1; }
# The big digits of the cycle display (box (202, 2) + display (2, 15), 369 x 148) are drawn.
client=$((LAMP_ROW - (168 + 40 + 20)))
[ "$(darkest $((X + 204)) $((client + 17)) 369 148)" -lt 40 ] ||
  { echo "FAIL: the cycle display shows no digits"; exit 1; }
clickBegin "$window" || { echo "FAIL: Begin did not light the inhalation lamp yellow"; exit 1; }

# The third second is an exhalation second: its lamp (180, 40 in the map) is green only if the
# cues of the first two seconds played, since a cue that cannot play stops the exercise.
waitFor 100 lampIs 2 '#008000' || { echo "FAIL: the exercise stopped: its cues did not play"; exit 1; }

# Stop (where Begin was) ends the exercise, and its line is in the journal: Beginner, RAD 10.
pressButton
# No session length is set; the line says how the exercise ended.
journalled() { grep -c '^[0-9T:+-]*,beginner,10,7,[0-9]*,[0-9]*,,[a-z]*,10,[0-9]*$' "$journal" 2>/dev/null || true; }
stopJournalled() { [ "$(journalled)" = 1 ] && tail -1 "$journal" | grep -q ',,stop,10,[0-9]*$'; }
waitFor 100 stopJournalled || { echo "FAIL: Stop did not journal the exercise"; cat "$journal"; exit 1; }

# User, History: the menu's last item, reached with Up from the opened menu, once it is open (a
# window of the program's own beside the main one).
shownWindows() { xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l; }
before=$(shownWindows)
xdotool mousemove $((X + 20)) $((Y + 8)) click 1
menuOpen() { [ "$(shownWindows)" -gt "$before" ]; }
waitFor 50 menuOpen || { echo "FAIL: the User menu did not open"; exit 1; }
xdotool key Up key Return
history=
for _ in $(seq 200); do
  history=$(xdotool search --all --onlyvisible --pid $pid --name 'История занятий|Practice history' \
    2>/dev/null | head -1 || true)
  [ -n "$history" ] && break
  sleep 0.1
done
[ -n "$history" ] || { echo "FAIL: User, History opened no History window"; exit 1; }
# Escape closes it, once it has the keyboard: a slow program may map it before it takes the
# focus, so the key is given to it, and given again while it stays open. It counts as closed
# when two searches in a row do not find it, since one may miss it while windows change.
gone=0
for i in $(seq 50); do
  if [ $((i % 10)) = 1 ]; then
    timeout 2 xdotool windowfocus --sync "$history" 2>/dev/null || true
    xdotool key Escape
  fi
  if xdotool search --all --onlyvisible --pid $pid --name 'История занятий|Practice history' \
    > /dev/null 2>&1; then gone=0; else gone=$((gone + 1)); fi
  [ $gone -ge 2 ] && break
  sleep 0.1
done
[ $gone -ge 2 ] || { echo "FAIL: Escape did not close the History window"; exit 1; }

clickBegin "$window" || { echo "FAIL: the second Begin did not light the lamp"; exit 1; }
waitFor 100 actBegun || { echo "FAIL: the second exercise never showed its first second"; exit 1; }

# Alt+F4 in the RAD picker (parameter box (6, 68) + picker (8, 32)) closes the window as a
# person does: the settings are written and the program ends cleanly.
xdotool mousemove $((X + 6 + 8 + 20)) $((client + 68 + 32 + 10)) click 1
xdotool keydown alt key F4 keyup alt
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
status=0
wait $pid || status=$?
[ "$status" = 0 ] || { echo "FAIL: the program ended with status $status"; exit 1; }
grep -q '^PDA=10' "$settings" || { echo "FAIL: closing did not write $settings"; exit 1; }
[ "$(journalled)" = 2 ] && tail -1 "$journal" | grep -q ',,close,10,[0-9]*$' ||
  { echo "FAIL: closing did not journal the running exercise"; cat "$journal"; exit 1; }
