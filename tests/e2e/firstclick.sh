#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A window mapped without the focus, as a desktop's focus-stealing prevention maps it, with a cue
# file missing: the user's first click, on Begin, brings the missing-files box and nothing else.
# One box, and behind it no exercise; once it is answered the sounds are off and still nothing
# runs. The root window claims a window manager's activation, which nobody grants, so that the
# program asks for the focus and does not get it. A close signal while that box is open closes
# the program, box and all.
# Run on an X server (onxvfb.sh) started with -noreset: firstclick.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
rm "$folder/endcycle.wav"
printf '[Timer settings]\nPDA=10\n[Switches]\nSounds=1\n[User]\nBeginner=1\nLanguage=0\n' \
  > "$folder/timer.ini"
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_ACTIVE_WINDOW

"$folder/zelvan" & pid=$!
window=$(windowOf $pid 200)
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
waitFor 100 clientOf "$window" || { echo "FAIL: the window was never drawn"; exit 1; }
sleep 1
[ "$(xdotool getwindowfocus 2>/dev/null || true)" != "$window" ] ||
  { echo "FAIL: the window took the focus at its start"; exit 1; }
boxes() { xdotool search --all --onlyvisible --pid $pid --name '^(Warning|Error|Zelvan)$' 2>/dev/null | wc -l; }
[ "$(boxes)" = 0 ] || { echo "FAIL: a box before the first click"; exit 1; }

if clickBegin "$window"; then echo "FAIL: the first click began an exercise"; exit 1; fi
box=$(boxOf $pid Warning)
[ -n "$box" ] || { echo "FAIL: no missing-files box after the first click"; exit 1; }
sleep 1.5
[ "$(boxes)" = 1 ] || { echo "FAIL: $(boxes) boxes open"; exit 1; }
[ "$(middleOf "$LAMP_X" '#C0C0C0' "$Y")" = "$LAMP_ROW" ] ||
  { echo "FAIL: an exercise runs behind the box"; exit 1; }

# OK, in the box's lower right corner.
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 23)) click 1
noBox() { [ "$(boxes)" = 0 ]; }
waitFor 50 noBox || { echo "FAIL: a box is open after OK"; exit 1; }
lampOf "$window"
[ -n "$LAMP_ROW" ] || { echo "FAIL: an exercise runs after the box"; exit 1; }

kill -TERM $pid
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid || { echo "FAIL: the program ended with status $?"; exit 1; }
pid=
grep -q '^Sounds=0' "$folder/timer.ini" || { echo "FAIL: the sounds were left on"; exit 1; }
[ ! -s "$folder/journal.csv" ] || { echo "FAIL: an exercise was journalled"; exit 1; }

# Again, and a close signal under the box: the box belongs to the window, and goes with it.
printf '[Timer settings]\nPDA=10\n[Switches]\nSounds=1\n[User]\nBeginner=1\nLanguage=0\n' \
  > "$folder/timer.ini"
"$folder/zelvan" & pid=$!
window=$(windowOf $pid 200)
[ -n "$window" ] || { echo "FAIL: no window the second time"; exit 1; }
waitFor 100 clientOf "$window" || { echo "FAIL: the window was never drawn the second time"; exit 1; }
pressBegin "$window" || { echo "FAIL: Begin not found the second time"; exit 1; }
[ -n "$(boxOf $pid Warning)" ] || { echo "FAIL: no missing-files box the second time"; exit 1; }
kill -TERM $pid
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && { echo "FAIL: a close signal left the program running under its box"; exit 1; }
wait $pid || { echo "FAIL: under the box the program ended with status $?"; exit 1; }
pid=
grep -q '^PDA=10' "$folder/timer.ini" || { echo "FAIL: no settings after the box"; exit 1; }
echo "first click: 2 passed, 0 failed"
