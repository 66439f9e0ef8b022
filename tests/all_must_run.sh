#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests of a GoogleTest program that need what an ordinary run lacks (another user, a
# session bus, a real locale), and that an ordinary run therefore skips. Fails unless at least
# one of them ran and none was skipped.
# Usage: all_must_run.sh FILTER COMMAND... (the command ends with the test program)
set -euo pipefail
filter=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" --gtest_filter="$filter" 2>&1 | tee "$log"
grep -q '^\[  PASSED  \] [1-9]' "$log" && ! grep -q SKIPPED "$log"
