#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland compositor: Weston with its headless backend, started here with
# no X server anywhere. An exercise with its cues is begun through the accessibility bus (the
# headless compositor has no seat to click with), runs, and the program is closed by SIGTERM as
# a logout closes it; timer.ini and the journal line must be there afterwards, and the window
# must have named its desktop entry as its app id.
# Usage: wayland.sh PROGRAM [SCREENSHOT.png], the screenshot taken while the exercise runs
source "$(dirname "$0")/strict.sh"
if [ -z "${ZELVAN_IN_SESSION:-}" ]; then
  ZELVAN_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
unset DISPLAY
source "$(dirname "$0")/xwindow.sh"
programFolder "$1" program
mkdir -m 700 "$folder/runtime"
# English, a RAD of 10 seconds, Beginner, with the cues.
printf '[Timer settings]\nPDA=10\n[Switches]\nSounds=1\n[User]\nBeginner=1\nLanguage=0\n' \
  > "$folder/program/timer.ini"

export XDG_RUNTIME_DIR=$folder/runtime WAYLAND_DISPLAY=zelvan-test QT_QPA_PLATFORM=wayland
# The screenshooter needs Weston's debug protocol, which is left off unless a screenshot is asked.
weston --backend=headless-backend.so --use-pixman --socket=$WAYLAND_DISPLAY --idle-time=0 \
  ${2:+--debug} --log="$folder/weston.log" & pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "FAIL: Weston did not start"; cat "$folder/weston.log"; exit 1; }

source "$(dirname "$0")/accessibilitybus.sh"
accessibilityBus

# Under AddressSanitizer, Mesa's software driver, which the toolkit's Wayland plugin loads and
# unloads again as the program ends, is kept loaded to the end: the leak check cannot look into
# a library no longer there, and would report a block the driver's own data still holds (from
# "<unknown module>"), as it does for any window of the toolkit on Wayland.
preload=${LD_PRELOAD:-}
if ldd "$1" | grep -q libasan; then
  driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -1 || true)
  [ -z "$driver" ] || preload="$(ldd "$1" | awk '/libasan/ { print $3 }') $driver"
fi
# The client's side of the protocol logged, for the app id it gives its window.
LD_PRELOAD=$preload QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client \
  "$folder/program/zelvan" 2> "$folder/stderr" &
pid=$!
/usr/bin/python3 "$(dirname "$0")/wayland.py" || { grep -v '^\[' "$folder/stderr" | tail -50; exit 1; }
if [ -n "${2:-}" ]; then
  (cd "$folder" && timeout 10 weston-screenshooter && mv wayland-screenshot-*.png "$2") ||
    echo "no screenshot"
fi
kill -TERM $pid
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
status=0
wait $pid || status=$?
# What it said, without the protocol's lines.
[ "$status" = 0 ] ||
  { echo "FAIL: SIGTERM ended it with status $status"; grep -v '^\[' "$folder/stderr" | tail -50; exit 1; }
grep -q '^PDA=10' "$folder/program/timer.ini" || { echo "FAIL: no settings written"; exit 1; }
[ "$(grep -c ',beginner,10,7,[0-9]*,[0-9]*,,close,10,[0-9]*$' "$folder/program/journal.csv")" = 1 ] ||
  { echo "FAIL: the exercise was not journalled"; cat "$folder/program/journal.csv"; exit 1; }
# A dock matches the window with the desktop entry by this id.
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.example.Zelvan")' "$folder/stderr" ||
  { echo "FAIL: the window's app id is $(grep -o 'set_app_id([^)]*)' "$folder/stderr")"; exit 1; }
echo "wayland: 1 passed, 0 failed"
