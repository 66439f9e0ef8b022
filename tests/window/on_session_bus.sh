#!/usr/bin/env bash
# Runs the window tests that need a session bus on a private bus of their own; without one
# they are skipped. Fails unless they all ran.
# Usage: on_session_bus.sh WINDOW_TEST_PROGRAM
set -euo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
dbus-run-session -- "$1" --gtest_filter='*OnASessionBus' 2>&1 | tee "$log"
grep -q '^\[  PASSED  \] [1-9]' "$log" && ! grep -q SKIPPED "$log"
