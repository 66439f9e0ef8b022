#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The breath lengthened in the real program, in Experienced mode with a period of 3: a RAD of 5
# seconds raised by one every act up to 7, in a session of three acts, begun by F5. The session
# ends by itself on the last second of the act of 7, and the map stays as that second drew it:
# the draw-in lamp lit and the final unit's gauge full (an act of 5 has no final unit). The
# journal keeps both RADs, and timer.ini keeps 5 and the lengthening after the close.
# Run on an X server (onxvfb.sh): lengthening.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
printf '[Timer settings]\nPDA=5\nExhalationTime=3\n[User]\nBeginner=0\nLanguage=0\n[Session]\nUnit=2\nAmount=3\n[Lengthening]\nStep=1\nEveryActs=1\nTarget=7\n' \
  > "$folder/timer.ini"

"$folder/zelvan" & pid=$!
openFocused $pid || exit 1
xdotool key F5
# Its third second lights the exhalation lamp.
waitFor 100 lampIs 2 '#008000' || { echo "FAIL: F5 began no exercise"; exit 1; }
# Acts of 5, 6 and 7 seconds: 18 s, and the session's line once it has ended.
journalled() { [ "$(grep -c ',length,[0-9]*,[0-9]*$' "$folder/journal.csv" 2>/dev/null)" = 1 ]; }
waitFor 600 journalled || { echo "FAIL: the session did not end"; exit 1; }
line=$(tail -1 "$folder/journal.csv")
echo "$line" | grep -Eq ',experienced,7,3,18,3,3acts,length,5,7$' ||
  { echo "FAIL: journalled as $line"; exit 1; }
# The last picture is the act of 7's last second: the draw-in lamp alone, and the final unit's
# gauge (map (5, 254)) full over its two seconds, 100 pixels in and clear of its percentage.
lampIs 4 '#000080' && lampIs 2 '#C0C0C0' && lampIs 1 '#C0C0C0' ||
  { echo "FAIL: the last picture lights other lamps than the draw-in"; exit 1; }
[ "$(pixelAt $((X + 6 + 5 + 100)) $((CLIENT + 168 + 254 + 10)))" = '#000080' ] ||
  { echo "FAIL: the last picture's final unit is not an act of 7's"; exit 1; }

kill -TERM $pid
wait $pid || { echo "FAIL: the close ended with status $?"; exit 1; }
pid=
grep -q '^PDA=5' "$folder/timer.ini" || { echo "FAIL: the RAD kept is not the user's"; cat "$folder/timer.ini"; exit 1; }
grep -q '^Step=1' "$folder/timer.ini" && grep -q '^Target=7' "$folder/timer.ini" ||
  { echo "FAIL: the lengthening was not kept"; cat "$folder/timer.ini"; exit 1; }
echo "lengthening: 1 passed, 0 failed"
