#!/usr/bin/env bash
# The breath lengthened in the real program, in Experienced mode: a RAD of 5 seconds raised by
# one every act up to 7, begun and stopped by F5. The journal keeps both RADs, the picker is back
# at 5 after Stop, and timer.ini keeps 5 and the lengthening after the close.
# Run under xvfb-run: lengthening.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
folder=$(mktemp -d)
pid=
cleanup() { [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$folder"; }
trap cleanup EXIT
cp "$(dirname "$1")"/zelvan "$(dirname "$1")"/*.wav "$(dirname "$1")"/*.so "$folder/"
printf '[Timer settings]\nPDA=5\nExhalationTime=2\n[User]\nBeginner=0\nLanguage=0\n[Lengthening]\nStep=1\nEveryActs=1\nTarget=7\n' \
  > "$folder/timer.ini"

"$folder/zelvan" & pid=$!
window=$(windowOf $pid 100)
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
sleep 0.5
# A click below the map gives the window the focus without touching a control.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 8)) click 1
focusedOn "$window" || { echo "FAIL: the window did not take the focus"; exit 1; }
xdotool key F5
# Acts of 5, 6 and 7 seconds, and two seconds into the next.
sleep 20
xdotool key F5
sleep 0.5
line=$(tail -1 "$folder/journal.csv")
echo "$line" | grep -Eq ',experienced,7,2,(19|20|21),3,,stop,5$' ||
  { echo "FAIL: journalled as $line"; exit 1; }

kill -TERM $pid
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid || { echo "FAIL: the close ended with status $?"; exit 1; }
pid=
grep -q '^PDA=5' "$folder/timer.ini" || { echo "FAIL: the RAD kept is not the user's"; cat "$folder/timer.ini"; exit 1; }
grep -q '^Step=1' "$folder/timer.ini" && grep -q '^Target=7' "$folder/timer.ini" ||
  { echo "FAIL: the lengthening was not kept"; cat "$folder/timer.ini"; exit 1; }
echo "lengthening: 1 passed, 0 failed"
