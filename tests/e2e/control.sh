#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program driven from a shell on a private session bus, as a desktop's shortcut drives
# it: with none running, --status says so and --toggle starts one that begins; --pause and F6
# hold it and go on; a hostile caller of the interface is refused and changes nothing; a second
# start brings the first forward (a programme refused while running, or one it does not have)
# and opens no window;
# --toggle stops, and the journal keeps the seconds paused; once the window has closed, none
# runs.
# Run on an X server (onxvfb.sh): control.sh PROGRAM
source "$(dirname "$0")/strict.sh"
if [ -z "${IN_SESSION_BUS:-}" ]; then
  IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
export SDL_AUDIODRIVER=dummy
printf '[User]\nLanguage=0\n' > "$folder/timer.ini"
zelvan=$folder/zelvan
state() { "$zelvan" --status 2>&1 || true; }
stateIs() { state | grep -q "^$1"; }
second() { state | sed -n 's/.* second=\([0-9]*\).*/\1/p'; }
secondAtLeast() { [ "$(second)" -ge "$1" ]; }
secondIsNot() { [ "$(second)" != "$1" ]; }
call() {
  gdbus call --session -d org.example.Zelvan -o /org/example/Zelvan \
    -m "org.example.Zelvan.Exercise.$1" "${@:2}" 2>&1 || true
}

[ "$(state)" = "not running" ] || { echo "FAIL: with none running, --status said $(state)"; exit 1; }
if "$zelvan" --status > /dev/null; then echo "FAIL: --status with none running ended 0"; exit 1; fi
if "$zelvan" --stop 2> /dev/null; then echo "FAIL: --stop with none running ended 0"; exit 1; fi
"$zelvan" --status --stop 2> "$folder/err.txt" && { echo "FAIL: two commands taken"; exit 1; }
grep -q 'choose one of' "$folder/err.txt" || { echo "FAIL: $(cat "$folder/err.txt")"; exit 1; }

# None running: --toggle starts one, and it begins.
"$zelvan" --toggle & pid=$!
waitFor 200 stateIs running || { echo "FAIL: --toggle began nothing: $(state)"; exit 1; }
openFocused $pid || exit 1
waitFor 50 secondAtLeast 2 || { echo "FAIL: the exercise did not go on: $(state)"; exit 1; }

# --pause holds it; a hostile caller changes nothing meanwhile; --pause goes on.
"$zelvan" --pause || { echo "FAIL: --pause failed"; exit 1; }
stateIs paused || { echo "FAIL: --pause left it $(state)"; exit 1; }
held=$(second)
call Begin '""' | grep -q 'Error.Refused' || { echo "FAIL: Begin while paused was not refused"; exit 1; }
call GoOn 1 2 | grep -q 'Error' || { echo "FAIL: GoOn with arguments was taken"; exit 1; }
call Nothing | grep -q 'Error' || { echo "FAIL: an unknown method was answered"; exit 1; }
# Two ticks of the caption's clock, and the exercise still where it was held.
caption() { xdotool getwindowname "$window" 2>/dev/null; }
captionIsNot() { [ "$(caption)" != "$1" ]; }
for tick in 1 2; do
  shown=$(caption)
  waitFor 30 captionIsNot "$shown" || { echo "FAIL: the caption's clock stopped"; exit 1; }
done
[ "$(second)" = "$held" ] && stateIs paused ||
  { echo "FAIL: the paused exercise moved from $held: $(state)"; exit 1; }
"$zelvan" --pause
waitFor 30 secondIsNot "$held" || { echo "FAIL: --pause did not go on: $(state)"; exit 1; }

# F6 in the window holds it too, and goes on.
xdotool key F6
waitFor 30 stateIs paused || { echo "FAIL: F6 paused nothing: $(state)"; exit 1; }
xdotool key F6
waitFor 30 stateIs running || { echo "FAIL: F6 did not go on: $(state)"; exit 1; }

# A second start brings the first forward and ends; one with a programme, while an exercise runs,
# says it was not put in force.
xdotool windowminimize --sync "$window" 2>/dev/null || true
"$zelvan" || { echo "FAIL: a second start failed"; exit 1; }
[ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -ge 1 ] ||
  { echo "FAIL: the first window was not brought forward"; exit 1; }
if "$zelvan" --programme 'First practice' 2> "$folder/err.txt"; then
  echo "FAIL: a programme put in force while running"; exit 1
fi
grep -q "was not put in force" "$folder/err.txt" || { echo "FAIL: $(cat "$folder/err.txt")"; exit 1; }
[ "$(pgrep -c -f "^$zelvan")" = 1 ] || { echo "FAIL: a second Zelvan stayed"; exit 1; }

# --toggle stops it; the journal keeps the seconds breathed and, apart, those paused.
"$zelvan" --toggle || { echo "FAIL: --toggle did not stop"; exit 1; }
waitFor 30 stateIs stopped || { echo "FAIL: --toggle left it $(state)"; exit 1; }
journalled() { [ -s "$folder/journal.csv" ] && [ "$(wc -l < "$folder/journal.csv")" = 2 ]; }
waitFor 50 journalled || { echo "FAIL: nothing journalled"; exit 1; }
line=$(tail -1 "$folder/journal.csv")
echo "$line" | grep -Eq ',stop,10,[0-9]+,,,,,[0-9]+$' || { echo "FAIL: journalled as $line"; exit 1; }
paused=${line##*,}
[ "$paused" -ge 2 ] || { echo "FAIL: $paused seconds paused journalled"; exit 1; }
# Stopped, a second start with a programme there is none of is refused, status 2.
"$zelvan" --programme Nope 2> "$folder/err.txt" && status=0 || status=$?
[ "$status" = 2 ] && grep -q "no programme named 'Nope'" "$folder/err.txt" ||
  { echo "FAIL: an unknown programme: status $status, $(cat "$folder/err.txt")"; exit 1; }

xdotool key ctrl+q
wait $pid; pid=
[ "$(state)" = "not running" ] || { echo "FAIL: after the close, --status said $(state)"; exit 1; }
echo "PASS"
