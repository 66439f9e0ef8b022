#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A programme that begins where its last exercise ended, chosen by keyboard in the User menu:
# F5 begins it at the RAD that exercise ended at less its step back, as the journal alone says
# (the file that keeps it is not there yet), and the close journals the programme's name and
# keeps it in timer.ini.
# Run on an X server (onxvfb.sh): programme.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
mkdir "$folder/programmes" "$folder/shipped-programmes"
printf '[Programme]\nName=Morning\nRussianName=Утро\n[Timer settings]\nPDA=6\n' \
  > "$folder/shipped-programmes/morning.ini"
printf '[Programme]\nName=Evening, path\nStart=1\nStepBack=1\n[Timer settings]\nPDA=4\n[User]\nBeginner=1\n' \
  > "$folder/programmes/evening.ini"
# Yesterday it was lengthened from 4 to 8; another programme and an exercise of none came after.
{
  echo 'start,mode,rad_seconds,period_seconds,duration_seconds,acts,length,end,rad_start_seconds,rad_reached_seconds,programme'
  echo "$(date -d yesterday +%Y-%m-%dT08:00:00+00:00),beginner,8,7,120,20,,stop,4,8,\"Evening, path\""
  echo "$(date -d yesterday +%Y-%m-%dT09:00:00+00:00),beginner,12,7,120,10,,stop,12,12,Other"
  echo "$(date -d yesterday +%Y-%m-%dT10:00:00+00:00),beginner,10,7,120,12,,stop,10,10"
} > "$folder/journal.csv"
printf '[Timer settings]\nPDA=10\n[User]\nBeginner=1\nLanguage=0\n' > "$folder/timer.ini"

"$folder/zelvan" & pid=$!
openFocused $pid || exit 1
# User, Programmes, then the programme by its letter: None takes N, Morning M, the programme E.
xdotool key alt+u
sleep 0.3
xdotool key p
sleep 0.3
xdotool key e
xdotool key F5
waitFor 100 lampIs 1 '#FFFF00' || { echo "FAIL: F5 after choosing the programme began no exercise"; exit 1; }
# A second shown, so that the exercise is journalled.
waitFor 100 actBegun || { echo "FAIL: the exercise showed no second"; exit 1; }
kill -TERM $pid
wait $pid || { echo "FAIL: the close ended with status $?"; exit 1; }
pid=
last=$(tail -n 1 "$folder/journal.csv")
case "$last" in
  *,close,7,*,'"Evening, path"') ;;
  *) echo "FAIL: the exercise was journalled as: $last"; exit 1 ;;
esac
grep -qx 'Programme=Evening, path' "$folder/timer.ini" ||
  { echo "FAIL: timer.ini keeps: $(grep '^Programme=' "$folder/timer.ini")"; exit 1; }

# A name no programme has is refused before any window, with the programmes there are, one a
# line: a name may hold a comma.
if "$folder/zelvan" --programme Nope 2> "$folder/err.txt"; then
  echo "FAIL: an unknown programme was not refused"; exit 1
else
  status=$?
fi
[ "$status" = 2 ] || { echo "FAIL: an unknown programme ended with status $status"; exit 1; }
expected="Zelvan: no programme named 'Nope'. The programmes:
  Morning (Утро)
  Evening, path"
[ "$(grep -v "^QStandardPaths:" "$folder/err.txt")" = "$expected" ] ||
  { echo "FAIL: an unknown programme said: $(cat "$folder/err.txt")"; exit 1; }

# A shipped programme is named in either language, and kept by the name it is journalled under.
"$folder/zelvan" --programme 'Утро' & pid=$!
openFocused $pid || { echo "FAIL: --programme by the Russian name opened no window"; exit 1; }
kill -TERM $pid
wait $pid || { echo "FAIL: the close ended with status $?"; exit 1; }
pid=
grep -qx 'Programme=Morning' "$folder/timer.ini" ||
  { echo "FAIL: timer.ini keeps: $(grep '^Programme=' "$folder/timer.ini")"; exit 1; }
echo "programme: 3 passed, 0 failed"
