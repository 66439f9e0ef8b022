#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package built as a distribution's builder may build it: by a user who is not root, from a
# source tree that is read-only, with the tests left out and the optimiser off, on two jobs.
# make package must then write only under the folder it is given (a read-only tree lets it do
# nothing else). As root, it builds as the user nobody.
set -euo pipefail
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
"$(dirname "$0")/../scripts/package" copy "$work/tree"
mkdir "$work/out"
chmod a+rx "$work"
chmod -R a+rX,a-w "$work/tree"
as=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$work/out"
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
fi
"${as[@]}" env DEB_BUILD_OPTIONS="nocheck noopt parallel=2" DEB_BUILD_PROFILES=nocheck \
  make -C "$work/tree" package PACKAGE_DIR="$work/out"
grep -q -- ' -O0 ' "$work/out/build.log" || { echo "FAIL: noopt left the optimiser on"; exit 1; }
grep -q -- ' -j2 ' "$work/out/build.log" || { echo "FAIL: parallel=2 was not taken"; exit 1; }
! grep -q 'xvfb-run -a dh_auto_test\|^Test project' "$work/out/build.log" ||
  { echo "FAIL: nocheck ran the tests"; exit 1; }
echo "built as $("${as[@]}" id -un) from a read-only tree, nocheck noopt parallel=2:" \
  "$(cd "$work/out" && ls zelvan_*.deb)"
