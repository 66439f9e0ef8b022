#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The heart rate from a chest strap in the real program, with a stand-in for BlueZ on a private
# system bus and a screen reader's view of the line below the map: the strap chosen by keyboard
# in Setup, Heart rate…, the rate shown each second as the strap sends it and each act's swing,
# the strap lost and back while the pacer keeps its pace, a measurement that cannot be read, the
# journal's line and the acts' file; Bluetooth's library loaded only once a strap is chosen; then
# starts with the adapter switched off, a strap that refuses, a policy that refuses, no adapter,
# and no Bluetooth service at all.
# Run on an X server (onxvfb.sh): heartrate.sh PROGRAM
source "$(dirname "$0")/strict.sh"
if [ -z "${ZELVAN_IN_SESSION:-}" ]; then
  ZELVAN_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
here=$(dirname "$0")
source "$here/xwindow.sh"
source "$here/accessibilitybus.sh"
programFolder "$1"
accessibilityBus

# The private system bus, its address the program's and the stand-in's.
dbus-daemon --config-file="$here/systembus.conf" --print-address=1 --nofork \
  > "$folder/bus" 2> /dev/null & pids+=($!)
waitFor 50 test -s "$folder/bus" || { echo "FAIL: the system bus did not start"; exit 1; }
export DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$folder/bus")
# Debian 12's BlueZ, whose bus interface Qt speaks to it.
export BLUETOOTH_FORCE_DBUS_LE_VERSION=5.66
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Starts the stand-in with the options $@, its lines in $folder/bluez; waits until it serves.
standIn() {
  : > "$folder/bluez"
  /usr/bin/python3 "$here/bluez.py" "$@" >> "$folder/bluez" & standin=$!; pids+=($standin)
  waitFor 100 grep -q serving "$folder/bluez" || { echo "FAIL: the stand-in did not start"; exit 1; }
}

# English, Beginner, acts of 4 seconds, silent; no strap yet.
printf '[Timer settings]\nPDA=4\n[Switches]\nSounds=0\n[User]\nBeginner=1\nLanguage=0\n' \
  > "$folder/timer.ini"
standIn
"$folder/zelvan" & pid=$!
# The first start on a new accessibility bus waits for its registry, which a loaded machine has
# been seen to take most of the time openFocused gives a window.
windowOf $pid 600 > /dev/null
openFocused $pid || exit 1
# No strap yet: nothing of Bluetooth in the program.
if grep -q libQt6Bluetooth "/proc/$pid/maps"; then
  echo "FAIL: a start without a strap loaded Qt's Bluetooth"; exit 1
fi
/usr/bin/python3 "$here/heartrate.py" choose "$folder" || exit 1
grep -q libQt6Bluetooth "/proc/$pid/maps" ||
  { echo "FAIL: the strap chosen, Qt's Bluetooth is not loaded"; exit 1; }
kill -TERM $pid
wait $pid || { echo "FAIL: the close ended with status $?"; exit 1; }
pid=
grep -q '^Strap=C0:FF:EE:12:34:56$' "$folder/timer.ini" ||
  { echo "FAIL: timer.ini keeps no strap:"; cat "$folder/timer.ini"; exit 1; }
line=$(tail -1 "$folder/journal.csv")
case $line in
  *,beginner,4,7,*,stop,4,4,,6[0-9].[0-9],[0-9]*.[0-9],) ;;
  *) echo "FAIL: the journal's line is '$line'"; exit 1 ;;
esac
# Each second of it paced, the strap lost and back or not.
duration=$(cut -d, -f5 <<< "$line")
breathed=$(cat "$folder/breathed")
[ "$duration" -ge $((breathed - 2)) ] && [ "$duration" -le $((breathed + 2)) ] ||
  { echo "FAIL: $duration s journalled of an exercise of $breathed s"; exit 1; }
start=${line%%,*}
grep -q "^$start,1,4,[0-9]*\.[0-9],[0-9]*\.[0-9],[0-9]*\.[0-9]\$" "$folder/acts.csv" ||
  { echo "FAIL: the acts' file holds no first act of the exercise:"; cat "$folder/acts.csv"; exit 1; }

# Each fault the stand-in can show, said on the line while the window goes on.
says() { # OPTION TEXT
  kill $standin
  standIn "$1"
  "$folder/zelvan" & pid=$!
  openFocused $pid || exit 1
  /usr/bin/python3 "$here/heartrate.py" says "$2" || { echo "with $1"; exit 1; }
  kill -TERM $pid
  wait $pid || true
  pid=
}
says --off "Heart rate: Bluetooth is switched off"
says --refuse "Heart rate: Polar H10 1234ABCD does not connect; trying again"
says --policy "Heart rate: the system does not let this user use Bluetooth"

# The strap chosen, but no adapter; then no Bluetooth service on the bus at all.
kill $standin
standIn --no-adapter
"$folder/zelvan" & pid=$!
openFocused $pid || exit 1
/usr/bin/python3 "$here/heartrate.py" says "Heart rate: this computer has no Bluetooth adapter" ||
  exit 1
kill -TERM $pid
wait $pid || true
kill $standin
"$folder/zelvan" & pid=$!
openFocused $pid || exit 1
/usr/bin/python3 "$here/heartrate.py" says \
  "Heart rate: Bluetooth does not run (BlueZ is not on the system bus)" || exit 1
echo "heart rate: 6 passed, 0 failed"
