#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A session of one minute at RAD 7 in the real window, sounds on: it ends by itself on the last
# second of its ninth act, 63 s after Begin, with the button back to Begin, "Session complete"
# below the map, and one journal line ending in 1min,length,7,7; the program goes on running.
# Run on an X server (onxvfb.sh): sessionlength.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
printf '[Timer settings]\nPDA=7\n[Switches]\nSounds=1\n[User]\nBeginner=1\nLanguage=0\n[Session]\nUnit=1\nAmount=1\n' \
  > "$folder/timer.ini"
journal=$folder/journal.csv

"$folder/zelvan" & pid=$!
window=$(windowOf $pid 200)
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
waitFor 100 clientOf "$window" || { echo "FAIL: the window was never drawn"; exit 1; }
# Counted from before the click, since finding Begin and checking its lamp take a moment
# themselves, longer on a loaded machine.
began=$(date +%s)
clickBegin "$window" || { echo "FAIL: Begin did not light the lamp"; exit 1; }
for _ in $(seq 800); do
  [ -s "$journal" ] && [ "$(wc -l < "$journal")" -ge 2 ] && break
  sleep 0.1
done
took=$(($(date +%s) - began))
line=$(tail -1 "$journal" 2>/dev/null || true)
case $line in
  *,beginner,7,7,63,9,1min,length,7,7) ;;
  *) echo "FAIL: the journal's last line is '$line'"; exit 1 ;;
esac
# Not sooner than its 63 ticks; a loaded machine may take a while to let this script see the line.
[ "$took" -ge 62 ] && [ "$took" -le 80 ] || { echo "FAIL: it ended after $took s"; exit 1; }
kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended with the session"; exit 1; }
# On the line below the map, which begins at the client's bottom (485 pixels down): text is
# shown there.
lampOf "$window"
client=$((LAMP_ROW - (168 + 40 + 20)))
[ "$(darkest $((X + 6)) $((client + 480)) 200 30)" -lt 100 ] ||
  { echo "FAIL: nothing shown below the map"; exit 1; }
import -window root -crop 600x540+$((X - 4))+$((Y - 30)) "${SESSION_SHOT:-/dev/null}" 2>/dev/null || true
echo "session length: 1 passed, 0 failed"
