#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel icon in a real desktop's panel: Xfce's, with only its system tray, on a session bus
# of its own. With the icon switched on, the program's item registers with the panel; during a
# Beginner exercise of RAD 10 the icon the panel shows turns from the inhalation's yellow to the
# exhalation's green (read from the screen's pixels), its tooltip carries the second, and a
# click on it hides the window and another shows it again.
# Run on an X server (onxvfb.sh): realpanel.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
source "$(dirname "$0")/xfcepanel.sh"

if [ -z "${REALPANEL_FOLDER:-}" ]; then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  xfcePanelFolder "$folder"
  copyProgram "$1" "$folder/program"
  printf '[Switches]\nPanelIcon=1\n[User]\nBeginner=1\nLanguage=0\n' > "$folder/program/timer.ini"
  status=0
  REALPANEL_FOLDER=$folder xfcePanelSession "$folder" "$0" "$@" || status=$?
  exit "$status"
fi

folder=$REALPANEL_FOLDER
pid=
panel=
cleanup() {
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  [ -z "$panel" ] || { xfce4-panel --quit 2>/dev/null; wait "$panel" 2>/dev/null; } || true
}
trap cleanup EXIT
bus() { gdbus call --session "$@" 2>/dev/null; }
# Sets AT to the first pixel of colour $1 in the panel's strip along the top of the screen.
trayShows() {
  AT=$(import -window root -crop 200x40+0+0 -depth 8 txt:- |
    awk -v want="$1" -F'[ ,:]+' '/^[0-9]/ && index($0, want) { print $1, $2; exit }')
  [ -n "$AT" ]
}
visible() { [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ]; }

startXfcePanel "$folder/panel.log"
panel=$PANEL
waitFor 300 xfcePanelWatching || { echo "FAIL: the panel's tray never took the bus"; cat "$folder/panel.log"; exit 1; }
"$folder/program/zelvan" 2> "$folder/program.log" & pid=$!
openFocused $pid || exit 1
waitFor 300 itemRegistered || { echo "FAIL: the icon never registered with the panel"; exit 1; }
xdotool key F5
waitFor 150 trayShows '#FFFF00' || { echo "FAIL: the panel never showed the inhalation's yellow"; exit 1; }
waitFor 150 trayShows '#008000' || { echo "FAIL: the panel never showed the exhalation's green"; exit 1; }
read -r iconX iconY <<< "$AT"
item=$(watchedItems | grep -o "':[0-9.]*" | tr -d "'")
tooltip=$(bus --dest "$item" --object-path /StatusNotifierItem \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem ToolTip)
grep -q 'Second [0-9]* of the act, RAD' <<< "$tooltip" ||
  { echo "FAIL: the tooltip the panel reads is $tooltip"; exit 1; }
xdotool mousemove "$iconX" "$iconY" click 1
waitFor 100 sh -c "! xdotool search --onlyvisible --pid $pid >/dev/null 2>&1" ||
  { echo "FAIL: a click on the icon did not hide the window"; exit 1; }
xdotool mousemove "$iconX" "$iconY" click 1
waitFor 100 visible || { echo "FAIL: a second click on the icon did not show the window"; exit 1; }
kill -TERM $pid
wait $pid || { echo "FAIL: the close ended with status $?"; cat "$folder/program.log"; exit 1; }
pid=
echo "real panel: 1 passed, 0 failed"
