#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line with no display at all: --help and --version answer and end with 0, an
# unknown option, an argument or an empty programme says why on standard error and ends with 2,
# and the toolkit's own options are let through; with no display at all, or one named where none
# answers, it says so in one line and ends with 1.
# Usage: commandline.sh PROGRAM
source "$(dirname "$0")/strict.sh"
program=$1
version="Zelvan $(dpkg-parsechangelog -l "$(dirname "$0")/../../debian/changelog" -S Version)"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
failures=0
expect() { # WHAT WANTED-STATUS WANTED-FIRST-LINE STREAM ARGS...
  local what=$1 status=$2 first=$3 stream=$4; shift 4
  local out err got=0
  out=$(mktemp); err=$(mktemp)
  run "$@" > "$out" 2> "$err" || got=$?
  local line
  line=$(head -1 "$( [ "$stream" = out ] && echo "$out" || echo "$err")")
  if [ "$got" != "$status" ] || [ "$line" != "$first" ]; then
    echo "FAIL: $what: status $got, first line '$line'"; failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}
expect "--help" 0 "Usage: $program [options]" out --help
expect "-h" 0 "Usage: $program [options]" out -h
expect "--version" 0 "$version" out --version
expect "an unknown option" 2 "Unknown option 'bogus'." err --bogus
expect "an argument" 2 "Unexpected argument 'journal.csv'." err journal.csv
expect "the toolkit's options with --version" 0 "$version" out -platform offscreen -style Fusion --version
expect "no display" 1 "No display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): start $program from a desktop session, or on a virtual screen: xvfb-run -a $program" err
expect "--help-all, which would describe none of the toolkit's options" 2 "Unknown option 'help-all'." err --help-all
expect "an empty programme" 2 "The option '--programme' needs a programme's name." err --programme ''
expect "an empty programme given with =" 2 "The option '--programme' needs a programme's name." err --programme=
# A display named where none answers: one line, no core dump.
advice="start $program from a desktop session, or on a virtual screen: xvfb-run -a $program"
for named in "DISPLAY=:987" "WAYLAND_DISPLAY=no-such-compositor" \
             "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-compositor"; do
  out=$(mktemp)
  got=0
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$(mktemp -d)" $named \
    "$program" > /dev/null 2> "$out" || got=$?
  if [ "$got" != 1 ] || [ "$(cat "$out")" != "Cannot open the display to show the window on ($named): $advice" ]; then
    echo "FAIL: $named: status $got, said '$(cat "$out")'"; failures=$((failures + 1))
  fi
  rm -f "$out"
done
# An answer that cannot be written is no answer.
for option in --version --help; do
  got=0
  run $option > /dev/full 2> /dev/null || got=$?
  [ "$got" = 1 ] || { echo "FAIL: $option to a full disk: status $got"; failures=$((failures + 1)); }
done
[ "$failures" = 0 ] || exit 1
echo "command line: 15 passed, 0 failed"
