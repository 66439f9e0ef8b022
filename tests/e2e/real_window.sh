#!/usr/bin/env bash
# The real program in a real X window: it opens with the time of day as its caption and the
# program's name as its class, and Begin lights the inhalation lamp at once.
# Run under xvfb-run with the program as the only argument.
set -euo pipefail
program=$1

cd / # the program finds its cue files and settings beside itself, wherever it is started
"$program" & pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' EXIT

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

eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the window's top-left corner

# The colours down one column of the screen, one per line, from row Y.
column() { import -window root -crop "1x400+$1+$Y" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
# The row 20 pixels into the first run of at least 40 pixels of colour $2 in column $1.
middleOf() { column "$1" | awk -v c="$2" '$0 == c { if (!n++) s = NR - 1; if (n >= 40) { print s + 20; exit } next } { n = 0 }'; }

# The inhalation lamp stands at map box (6, 168) + lamp (12, 40) of the client area, 65 wide.
lampX=$((X + 6 + 12 + 32))
lampMiddle=$(middleOf "$lampX" '#C0C0C0')
[ -n "$lampMiddle" ] || { echo "FAIL: no silver inhalation lamp at start"; exit 1; }
client=$((lampMiddle - (168 + 40 + 20))) # the client area's top, below the menu bar

# Begin: parameter box (6, 68) + button (58, 66), clicked in its middle.
xdotool mousemove $((X + 6 + 58 + 41)) $((Y + client + 68 + 66 + 12)) click 1
sleep 0.5
yellow=$(middleOf "$lampX" '#FFFF00')
[ "$yellow" = "$lampMiddle" ] || { echo "FAIL: Begin did not light the inhalation lamp yellow"; exit 1; }

echo "real window: 1 passed, 0 failed"
