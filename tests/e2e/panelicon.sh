#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel icon of the real program, with a panel on a private session bus: nothing registers
# while the switch is off; in English and in Russian the icon's menu begins the exercise and
# quits, and in English each second of an act is read from the icon; the window shows when the
# panel goes away while it is hidden; a panel that hangs or answers late never stops the window;
# a panel that comes after the window is used (see panelicon.py). Programmes are offered and begun
# from the panel as their boxes wait (see panelprogrammes.py).
# Run on an X server (onxvfb.sh): panelicon.sh PROGRAM
source "$(dirname "$0")/strict.sh"
if [ -z "${IN_SESSION_BUS:-}" ]; then
  IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/xwindow.sh"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# Under the sanitizers, no leak check at exit here: the toolkit's D-Bus connection of the tray is
# torn down while the panel may still be talking to it, and what it leaves then varies from run
# to run (seen once in three runs of the sanitizer suite). Every other error is still caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for case in off english russian gone hung late arrives replaced longact; do
  folder=$work/$case
  copyProgram "$1" "$folder"
  case $case in
    off) printf '[Switches]\nSounds=1\n[User]\nLanguage=0\n' ;;
    english) printf '[Timer settings]\nPDA=15\n[Switches]\nSounds=1\nPanelIcon=1\n[User]\nLanguage=0\n' ;;
    russian) printf '[Timer settings]\nPDA=15\n[Switches]\nSounds=1\nPanelIcon=1\n[User]\nLanguage=1\n'
             printf '[Session]\nUnit=1\nAmount=5\n' ;;
    gone) printf '[Switches]\nPanelIcon=1\n[User]\nLanguage=0\n' ;;
    hung|late) printf '[User]\nLanguage=0\n' ;;
    arrives|replaced) printf '[Switches]\nPanelIcon=1\n[User]\nLanguage=0\n' ;;
    longact) printf '[Timer settings]\nPDA=120\nExhalationTime=60\n[Switches]\nPanelIcon=1\n'
             printf '[User]\nBeginner=0\nLanguage=0\n' ;;
  esac > "$folder/timer.ini"
  /usr/bin/python3 "$here/panelicon.py" "$folder" "$case"
done
# The programmes the icon's menu offers, and a box or a dialog about one open while another is
# begun from the panel (see panelprogrammes.py).
for case in box rename; do
  folder=$work/programmes-$case
  copyProgram "$1" "$folder"
  /usr/bin/python3 "$here/panelprogrammes.py" "$folder" "$case"
done
