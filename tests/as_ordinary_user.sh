#!/usr/bin/env bash
# Runs the tests that are about permissions, which mean nothing to root: as root, they run
# as the user nobody from a copy of the test program that nobody may read.
# Usage: as_ordinary_user.sh TEST_PROGRAM
set -euo pipefail
program=$1
run=$(dirname "$0")/all_must_run.sh
filter='*ForAnOrdinaryUser'
if [ "$(id -u)" -ne 0 ]; then
  "$run" "$filter" "$program"
  exit
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
chmod 755 "$copy" "$copy/$(basename "$program")"
cd "$copy"
"$run" "$filter" setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$copy" TMPDIR=/tmp \
  "$copy/$(basename "$program")"
