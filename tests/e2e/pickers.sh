#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The first digits a person types into the RAD picker set its seconds: at start, where the
# picker has the focus the window gave it, and after a click anywhere in the picker that already
# has the focus. Each time the digits are typed, F5 begins an exercise at that RAD (seen when
# its inhalation lamp lights), and the close keeps it in timer.ini.
# Run on an X server (onxvfb.sh): pickers.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
passed=0

# Starts the program at RAD 10 and gives its window the focus by a click below the map, which
# touches no control: the RAD picker has it then, as at start-up.
openAtTen() {
  printf '[Timer settings]\nPDA=10\n[User]\nBeginner=1\nLanguage=0\n' > "$folder/timer.ini"
  "$folder/zelvan" & pid=$!
  openFocused $pid || exit 1
}

# Types $1, begins with F5 and closes; the RAD kept must be $2.
typeAndKeep() {
  xdotool type "$1"
  xdotool key F5
  # The keys are taken in order: once the exercise has begun, the digits were taken before it.
  waitFor 100 lampIs 1 '#FFFF00' || { echo "FAIL: F5 after typing $1 began no exercise"; exit 1; }
  kill -TERM $pid
  wait $pid || { echo "FAIL: the close ended with status $?"; exit 1; }
  pid=
  grep -qx "PDA=$2" "$folder/timer.ini" ||
    { echo "FAIL: typing $1 $3 kept $(grep '^PDA=' "$folder/timer.ini")"; exit 1; }
  passed=$((passed + 1))
}

openAtTen
typeAndKeep 15 15 "at start"

openAtTen
# The hours of the RAD picker (parameter box (6, 68) + picker (8, 32), 21 high).
xdotool mousemove $((X + 6 + 8 + 5)) $((CLIENT + 68 + 32 + 10)) click 1
typeAndKeep 20 20 "after a click on the hours of the focused picker"

echo "pickers: $passed passed, 0 failed"
