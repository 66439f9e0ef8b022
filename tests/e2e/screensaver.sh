#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A close by SIGTERM gives the screen-saver hold back before the program ends: a screen saver in
# a process of its own, which answers the release only after half a second, receives it and
# answers a program that is still there to hear it.
# Run on an X server (onxvfb.sh): screensaver.sh PROGRAM SLOW_SCREENSAVER
source "$(dirname "$0")/strict.sh"
if [ -z "${IN_SESSION_BUS:-}" ]; then
  IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
printf '[Switches]\nSounds=0\n' > "$folder/timer.ini"

"$2" > "$folder/saver" & pids+=($!)
for _ in $(seq 50); do grep -q serving "$folder/saver" 2>/dev/null && break; sleep 0.1; done
grep -q serving "$folder/saver" || { echo "FAIL: the screen saver did not start"; exit 1; }

"$folder/zelvan" & pid=$!; pids+=($pid)
window=$(windowOf $pid 200)
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
waitFor 100 clientOf "$window" || { echo "FAIL: the window was never drawn"; exit 1; }
clickBegin "$window" || { echo "FAIL: Begin did not light the lamp"; exit 1; }
for _ in $(seq 30); do grep -q '^Inhibit' "$folder/saver" && break; sleep 0.1; done
grep -q '^Inhibit' "$folder/saver" || { echo "FAIL: Begin asked for no hold"; exit 1; }

kill -TERM $pid
status=0
wait $pid || status=$?
[ "$status" = 0 ] || { echo "FAIL: SIGTERM ended it with status $status"; exit 1; }
for _ in $(seq 30); do [ "$(wc -l < "$folder/saver")" -ge 4 ] && break; sleep 0.1; done
grep -qx 'UnInhibit' "$folder/saver" || { echo "FAIL: the hold was not given back"; cat "$folder/saver"; exit 1; }
grep -qx 'answered while the program was there' "$folder/saver" ||
  { echo "FAIL: the program did not wait for the answer"; cat "$folder/saver"; exit 1; }
echo "screen saver: 1 passed, 0 failed"
