#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader finds it: on a session bus of its own with the AT-SPI bus
# and registry started here, the reader's view of the window is dumped and checked, a 10-second
# exercise is begun and stopped through the reader's actions while its phase announcements are
# heard, and History is opened to hear what its chart sums up.
# Run on an X server (onxvfb.sh): screenreader.sh PROGRAM
source "$(dirname "$0")/strict.sh"
if [ -z "${ZELVAN_IN_SESSION:-}" ]; then
  ZELVAN_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
# English, a RAD of 10 seconds, Beginner, silent.
printf '[Timer settings]\nPDA=10\n[Switches]\nSounds=0\n[User]\nBeginner=1\nLanguage=0\n' \
  > "$folder/timer.ini"

source "$(dirname "$0")/accessibilitybus.sh"
accessibilityBus

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$folder/zelvan" & pids+=($!)
/usr/bin/python3 "$(dirname "$0")/screenreader.py"
echo "screen reader: 1 passed, 0 failed"
