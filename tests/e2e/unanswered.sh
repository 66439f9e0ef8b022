#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program beside servers that take a connection and never answer, and beside a session
# bus that does: a silent session bus neither keeps the window from appearing nor holds Begin or
# the close; a healthy one still gets the screen-saver hold; a silent sound server makes the
# first cue fail within a moment, while the clock goes on, and the exercise is journalled as the
# one second it lasted.
# Run on an X server (onxvfb.sh): unanswered.sh PROGRAM SILENT_SOCKET_TOOL
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
silent=$2
programFolder "$1"
work=$folder
program=$work/zelvan

serve() { # PATH: a silent server there, until the end
  "$silent" "$1" > "$work/serving" & pids+=($!)
  for _ in $(seq 50); do grep -q listening "$work/serving" 2>/dev/null && return; sleep 0.1; done
  echo "FAIL: the silent server did not start"; exit 1
}
# Starts the program with the settings $1; sets PID and WINDOW, or fails after $2 tenths.
start() {
  printf "$1" > "$work/timer.ini"
  rm -f "$work/journal.csv"
  "$program" 2>"$work/program.log" & PID=$!; pids+=($PID)
  WINDOW=$(windowOf $PID "$2")
  [ -n "$WINDOW" ] || { echo "FAIL: no window within $(($2 / 10)) s"; exit 1; }
  # The client area's top on the screen, found by the inhalation lamp while it is silver.
  waitFor 100 clientOf "$WINDOW" || { echo "FAIL: no silver inhalation lamp at start"; exit 1; }
}
# Alt+F4 in the RAD picker, once the click has given the window the focus; the program must end
# within 10 s.
closeIt() {
  xdotool mousemove $((X + 6 + 8 + 20)) $((CLIENT + 68 + 32 + 10)) click 1
  focusedOn "$WINDOW" || { echo "FAIL: the window did not take the focus ($1)"; exit 1; }
  xdotool keydown alt key F4 keyup alt
  for _ in $(seq 100); do kill -0 $PID 2>/dev/null || break; sleep 0.1; done
  ! kill -0 $PID 2>/dev/null || { echo "FAIL: the program did not end at Alt+F4 ($1)"; exit 1; }
}

# A session bus that never answers: the window appears in the time it takes anyway (a program
# that waited for the bus showed nothing for minutes), Begin and the close do not wait either.
serve "$work/bus"
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus start '[Switches]\nSounds=0\n' 50
clickBegin "$WINDOW" || { echo "FAIL: Begin did not light the lamp beside a silent bus"; exit 1; }
closeIt "silent bus"

# A session bus that answers is still used: Begin asks it to keep the screen awake.
cat > "$work/healthy.sh" <<'INNER'
source "$STRICT"
dbus-monitor "interface='org.freedesktop.ScreenSaver'" > "$WORK/monitor" 2>&1 & monitor=$!
sleep 0.5
source "$XWINDOW"
"$PROGRAM" & program=$!
window=$(windowOf $program 200)
waitFor 100 clientOf "$window" || { echo "FAIL: the window was never drawn on a healthy bus"; kill $program; exit 1; }
clickBegin "$window" || { echo "FAIL: Begin did not light the lamp on a healthy bus"; kill $program; exit 1; }
for _ in $(seq 30); do grep -q 'member=Inhibit' "$WORK/monitor" && break; sleep 0.1; done
kill $program $monitor
grep -q 'member=Inhibit' "$WORK/monitor" || { echo "FAIL: no screen-saver hold on a healthy bus"; exit 1; }
INNER
printf '[Switches]\nSounds=0\n' > "$work/timer.ini"
WORK=$work PROGRAM=$program XWINDOW="$(dirname "$0")/xwindow.sh" STRICT="$(dirname "$0")/strict.sh" \
  dbus-run-session -- bash "$work/healthy.sh"

# A sound server that never answers: the first cue fails within a moment and says so, and the
# caption goes on showing the time of day, second by second, behind the box.
serve "$work/pulse"
unset SDL_AUDIODRIVER
PULSE_SERVER=unix:$work/pulse DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  start '[Switches]\nSounds=1\n' 100
clickBegin "$WINDOW" || { echo "FAIL: Begin did not light the lamp"; exit 1; }
box=$(boxOf $PID Error)
[ -n "$box" ] || {
  echo "FAIL: no box within 30 s of Begin beside a silent sound server; the program's windows:"
  for w in $(xdotool search --pid $PID 2>/dev/null); do echo "  $w '$(xdotool getwindowname "$w")'"; done
  sed 's/^/  program: /' "$work/program.log"
  exit 1
}
first=$(xdotool getwindowname "$WINDOW")
captionMoved() { [ "$(xdotool getwindowname "$WINDOW")" != "$first" ]; }
waitFor 50 captionMoved ||
  { echo "FAIL: the caption stopped at $first while the sound server was silent"; exit 1; }
# OK, in the box's lower right corner: a click reaches it whichever window has the focus.
eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/BOX_/')"
xdotool mousemove $((BOX_X + BOX_WIDTH - 50)) $((BOX_Y + BOX_HEIGHT - 23)) click 1
for _ in $(seq 50); do [ -z "$(xdotool search --all --onlyvisible --pid $PID --name '^Error$' 2>/dev/null)" ] && break; sleep 0.1; done
[ -z "$(xdotool search --all --onlyvisible --pid $PID --name '^Error$' 2>/dev/null)" ] ||
  { echo "FAIL: the box stayed open after OK"; exit 1; }
closeIt "silent sound server"
grep -q ',beginner,10,7,1,0,,cue,10,0$' "$work/journal.csv" ||
  { echo "FAIL: the exercise was not journalled as the one second it lasted"; cat "$work/journal.csv"; exit 1; }
echo "unanswered servers: 1 passed, 0 failed"
