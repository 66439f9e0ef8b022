#!/usr/bin/env bash
# The real program in a real X window: it opens with the time of day as its caption and the
# program's name as its class, Begin lights the inhalation lamp at once, and with the sounds on
# the exercise goes on, its cues played from beside the program wherever it was started.
# Run under xvfb-run with the program as the only argument.
set -euo pipefail
source "$(dirname "$0")/begin.sh"

# A copy of the program's folder, with the sounds switched on.
folder=$(mktemp -d)
cp "$(dirname "$1")"/zelvan "$(dirname "$1")"/*.wav "$(dirname "$1")"/*.so "$folder/"
printf '[Switches]\nSounds=1\n' > "$folder/timer.ini"
program=$folder/zelvan

cd / # the program finds its cue files and settings beside itself, wherever it is started
"$program" & pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$folder"' EXIT

window=
for _ in $(seq 50); do
  window=$(xdotool search --class Zelvan 2>/dev/null | tail -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window appeared"; exit 1; }
sleep 0.5 # let the first paint land

name=$(xdotool getwindowname "$window")
[[ $name =~ ^[0-9]{1,2}:[0-9]{2}:[0-9]{2}( [AP]M)?$ ]] ||
  { echo "FAIL: caption is '$name', not a time of day"; exit 1; }
xprop -id "$window" WM_CLASS | grep -q '"Zelvan"' || { echo "FAIL: class is not Zelvan"; exit 1; }

lampOf "$window"
[ -n "$LAMP_ROW" ] || { echo "FAIL: no silver inhalation lamp at start"; exit 1; }
clickBegin "$window" || { echo "FAIL: Begin did not light the inhalation lamp yellow"; exit 1; }

# The third second is an exhalation second: its lamp (180, 40 in the map) is green only if the
# cues of the first two seconds played, since a cue that cannot play stops the exercise.
sleep 3
exhalation=$(middleOf $((X + 6 + 180 + 32)) '#008000' "$Y")
[ "$exhalation" = "$LAMP_ROW" ] || { echo "FAIL: the exercise stopped: its cues did not play"; exit 1; }

# Alt+F4 in the RAD picker (parameter box (6, 68) + picker (8, 32)) closes the window as a
# person does: the settings are written beside the program and the program ends cleanly.
client=$((LAMP_ROW - (168 + 40 + 20)))
xdotool mousemove $((X + 6 + 8 + 20)) $((client + 68 + 32 + 10)) click 1
xdotool keydown alt key F4 keyup alt
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
status=0
wait $pid || status=$?
[ "$status" = 0 ] || { echo "FAIL: the program ended with status $status"; exit 1; }
grep -q '^PDA=10' "$folder/timer.ini" || { echo "FAIL: closing did not write the settings"; exit 1; }

echo "real window: 1 passed, 0 failed"
