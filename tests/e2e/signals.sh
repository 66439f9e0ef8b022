#!/usr/bin/env bash
# A close asked by a signal is a close: SIGTERM or SIGHUP during an exercise writes timer.ini,
# journals the exercise as closed and ends the program with 0. Where the settings cannot be
# written, the close's box stays open and a second SIGTERM ends the program, writing nothing.
# Run under xvfb-run: signals.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
folder=$(mktemp -d)
pid=
cleanup() { [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$folder"; }
trap cleanup EXIT
cp "$(dirname "$1")"/zelvan "$(dirname "$1")"/*.wav "$(dirname "$1")"/*.so "$folder/"
journal=$folder/journal.csv

# Starts the program, begins an exercise and lets it run two seconds.
begin() {
  "$folder/zelvan" & pid=$!
  local window
  window=$(windowOf $pid 100)
  [ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
  sleep 0.5
  clickBegin "$window" || { echo "FAIL: Begin did not light the lamp"; exit 1; }
  sleep 2
}
# Waits for the program to end, and sets its status.
ended() {
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  status=0
  wait $pid || status=$?
  pid=
}

for signal in TERM HUP; do
  rm -f "$folder/timer.ini" "$journal"
  begin
  kill -$signal $pid
  ended
  [ "$status" = 0 ] || { echo "FAIL: SIG$signal ended it with status $status"; exit 1; }
  grep -q '^PDA=10' "$folder/timer.ini" || { echo "FAIL: SIG$signal wrote no settings"; exit 1; }
  [ "$(grep -c ',beginner,10,7,[0-9]*,[0-9]*,,close$' "$journal")" = 1 ] ||
    { echo "FAIL: SIG$signal did not journal the exercise"; cat "$journal"; exit 1; }
done

# Settings that cannot be written (a folder where the file should be): the box, then the end.
rm -f "$folder/timer.ini" "$journal"
mkdir "$folder/timer.ini"
begin
kill -TERM $pid
box=$(boxOf $pid Zelvan)
[ -n "$box" ] || { echo "FAIL: no box about the settings after SIGTERM"; exit 1; }
kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended under its box"; exit 1; }
kill -TERM $pid
ended
[ "$status" = 143 ] || { echo "FAIL: a second SIGTERM ended it with status $status"; exit 1; }
[ -d "$folder/timer.ini" ] && [ -z "$(ls -A "$folder/timer.ini")" ] ||
  { echo "FAIL: something was written"; exit 1; }
[ ! -s "$journal" ] || { echo "FAIL: the unfinished close journalled"; cat "$journal"; exit 1; }
echo "signals: 3 passed, 0 failed"
