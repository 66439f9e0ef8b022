#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A close asked by a signal is a close: SIGTERM or SIGHUP during an exercise writes timer.ini,
# journals the exercise as closed and ends the program with 0; so do two different signals at
# once, as a logout sends them, or a second apart while the close waits for the journal, and a
# signal with About or History open. A signal ignored at the
# start stays ignored. Where the settings cannot be written, the close's box stays open and a
# second SIGTERM ends the program, writing nothing; Cancel in that box, and the next signal
# closes again. A journal at the file-size limit fails its write like a full disk. A journal that
# another program never lets go is given up after the close's wait, on standard error.
# Run on an X server (onxvfb.sh): signals.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
journal=$folder/journal.csv

# Starts the program, begins an exercise and lets it show its first second, so that it is
# journalled; the program's limits and ignored signals are those of the caller, with $1 (a shell
# command) run first.
begin() {
  ( eval "${1:-true}"; exec "$folder/zelvan" ) & pid=$!
  window=$(windowOf $pid 200)
  [ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
  waitFor 100 clientOf "$window" || { echo "FAIL: the window was never drawn"; exit 1; }
  clickBegin "$window" || { echo "FAIL: Begin did not light the lamp"; exit 1; }
  waitFor 100 actBegun || { echo "FAIL: the exercise never showed its first second"; exit 1; }
}
# Says FAIL with $1 unless the program ended with 0, wrote its settings and journalled one
# exercise closed with the window.
closedWell() {
  ended
  [ "$status" = 0 ] || { echo "FAIL: $1 ended it with status $status"; exit 1; }
  grep -q '^PDA=10' "$folder/timer.ini" || { echo "FAIL: $1 wrote no settings"; exit 1; }
  [ "$(grep -c ',beginner,10,7,[0-9]*,[0-9]*,,close,10,[0-9]*$' "$journal")" = 1 ] ||
    { echo "FAIL: $1 did not journal the exercise once"; cat "$journal"; exit 1; }
}
# Waits up to 30 s for the program to end, and sets its status: "still running" when it has not
# (it is then ended).
ended() {
  for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  status=0
  if kill -0 $pid 2>/dev/null; then
    kill -9 $pid; wait $pid 2>/dev/null || true
    status="still running"
  else
    wait $pid || status=$?
  fi
  pid=
}

for signal in TERM HUP; do
  rm -f "$folder/timer.ini" "$journal"
  begin
  kill -$signal $pid
  closedWell SIG$signal
done

# A logout's SIGTERM and SIGHUP at once, and the other pairs: one close.
for pair in "TERM HUP" "INT TERM" "HUP TERM"; do
  rm -f "$folder/timer.ini" "$journal"
  begin
  set -- $pair
  kill -$1 $pid; kill -$2 $pid
  closedWell "SIG$1 and SIG$2"
done

# A logout's SIGTERM, then its SIGHUP a second later while the close still waits for the journal,
# which another program holds: one close, one line once the journal is let go, and status 0.
rm -f "$folder/timer.ini" "$journal"
touch "$journal"
begin
( flock -x 9; echo held > "$folder/held"; sleep 3 ) 9< "$journal" & holder=$!
waitFor 50 test -s "$folder/held" || { echo "FAIL: the journal could not be held"; exit 1; }
kill -TERM $pid
sleep 1
kill -HUP $pid
wait $holder
closedWell "SIGTERM, then SIGHUP while the close waited for the journal"
rm -f "$folder/held"

# Another program that never lets the journal go: the close waits its while (10 s), then gives
# the line up on standard error, with no box that a logout leaves nobody to answer, and ends with
# the settings written.
rm -f "$journal" "$folder/stderr"
printf '[User]\nLanguage=0\n' > "$folder/timer.ini"
touch "$journal"
( flock -x 9; echo held > "$folder/held"; exec sleep 600 ) 9< "$journal" > /dev/null 2>&1 &
holder=$!
waitFor 50 test -s "$folder/held" || { echo "FAIL: the journal could not be held"; exit 1; }
begin "exec 2> '$folder/stderr'"
kill -TERM $pid
ended
kill $holder 2>/dev/null; wait $holder 2>/dev/null || true
[ "$status" = 0 ] || { echo "FAIL: the close under a held journal ended with status $status"; exit 1; }
grep -q '^PDA=10' "$folder/timer.ini" || { echo "FAIL: under a held journal no settings"; exit 1; }
grep -qx "Zelvan: Unable to write to $journal." "$folder/stderr" ||
  { echo "FAIL: the line given up was not said"; cat "$folder/stderr"; exit 1; }
[ ! -s "$journal" ] || { echo "FAIL: written under another program's lock"; exit 1; }
rm -f "$folder/held"

# Started with its standard input closed, as a launcher may start it: the first file it opens
# takes descriptor 0, and the journal still takes its line.
rm -f "$folder/timer.ini" "$journal"
begin "exec 0<&-"
kill -TERM $pid
closedWell "SIGTERM with standard input closed"

# Started with SIGHUP ignored, as nohup starts it: a hangup leaves it running.
rm -f "$folder/timer.ini" "$journal"
begin "trap '' HUP"
kill -HUP $pid
sleep 1
kill -0 $pid 2>/dev/null || { echo "FAIL: an ignored SIGHUP ended it"; exit 1; }
kill -TERM $pid
closedWell "SIGTERM after an ignored SIGHUP"

# About and History, windows of their own: a signal closes them with the program (English, so
# that the menus' mnemonics are known). About during an exercise; History, which is not offered
# while one runs, after it.
english() { printf '[Timer settings]\nPDA=10\n[User]\nBeginner=1\nLanguage=0\n' > "$folder/timer.ini"; }
# Opens the item of Alt+$1 then $2 in the window, and says FAIL unless the window named $3 came
# of it.
openItem() {
  focusedOn "$window" || { echo "FAIL: the window did not take the focus"; exit 1; }
  # The keys are taken in order: the menu is open before the second comes.
  xdotool keydown alt key $1 keyup alt key $2
  [ -n "$(boxOf $pid "$3")" ] || { echo "FAIL: Alt+$1 $2 opened no $3 window"; exit 1; }
}
rm -f "$journal"; english
begin
openItem h a About
kill -TERM $pid
closedWell "SIGTERM with About open"

rm -f "$journal"; english
begin
pressButton
openItem u h "Practice history"
kill -TERM $pid
ended
[ "$status" = 0 ] || { echo "FAIL: SIGTERM with History open ended it with status $status"; exit 1; }
grep -q '^PDA=10' "$folder/timer.ini" || { echo "FAIL: with History open no settings"; exit 1; }
[ "$(grep -c ',stop,10,[0-9]*$' "$journal")" = 1 ] || { echo "FAIL: the stopped exercise"; cat "$journal"; exit 1; }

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

# Cancel in that box keeps the window open; the next signal asks for the close again, and once
# the settings can be written, it closes as asked.
begin
kill -TERM $pid
box=$(boxOf $pid Zelvan)
[ -n "$box" ] || { echo "FAIL: no box about the settings after SIGTERM"; exit 1; }
# Cancel, the last button, in the box's lower right corner.
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 23)) click 1
for _ in $(seq 50); do [ -z "$(xdotool search --all --onlyvisible --pid $pid --name '^Zelvan$' 2>/dev/null)" ] && break; sleep 0.1; done
sleep 0.5
kill -0 $pid 2>/dev/null || { echo "FAIL: Cancel ended the program"; exit 1; }
rmdir "$folder/timer.ini"
kill -TERM $pid
closedWell "SIGTERM after Cancel"

# The journal exactly at the file-size limit: Stop's line cannot go in, the program says so and
# goes on, and the close still writes the settings (1 kB blocks: 64 kB).
rm -f "$folder/timer.ini"
{ echo 'start,mode,rad_seconds,period_seconds,duration_seconds,acts,length,end'
  head -c $((65536 - 72)) /dev/zero | tr '\0' '#'; echo; } > "$journal"
[ "$(stat -c %s "$journal")" = 65536 ] || { echo "FAIL: the journal is not 64 kB"; exit 1; }
begin "ulimit -f 64"
pressButton
box=$(boxOf $pid Zelvan)
kill -0 $pid 2>/dev/null || { echo "FAIL: the write past the limit ended it"; exit 1; }
[ -n "$box" ] || { echo "FAIL: no box about the journal"; exit 1; }
kill -TERM $pid
ended
[ "$status" = 0 ] || { echo "FAIL: at the file-size limit it ended with status $status"; exit 1; }
grep -q '^PDA=10' "$folder/timer.ini" || { echo "FAIL: at the limit no settings"; exit 1; }
[ "$(stat -c %s "$journal")" = 65536 ] || { echo "FAIL: the journal changed"; exit 1; }
echo "signals: 14 passed, 0 failed"
