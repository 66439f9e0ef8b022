#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests that are about permissions, which mean nothing to root: as root, they run as
# the user nobody, from a copy of the test program and of the built program's folder that
# nobody may read, since the build itself may lie in a folder nobody cannot enter.
# Usage: as_ordinary_user.sh TEST_PROGRAM PROGRAM_FOLDER
set -euo pipefail
program=$1
built=$2
run=$(dirname "$0")/all_must_run.sh
filter='*ForAnOrdinaryUser'
if [ "$(id -u)" -ne 0 ]; then
  "$run" "$filter" "$program"
  exit
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
mkdir "$copy/bin"
cp "$built"/*.wav "$built"/*.so "$copy/bin/"
chmod -R a+rX "$copy"
cd "$copy"
"$run" "$filter" setpriv --reuid=65534 --regid=65534 --clear-groups \
  env HOME="$copy" TMPDIR=/tmp ZELVAN_TEST_PROGRAM_DIR="$copy/bin" "$copy/$(basename "$program")"
