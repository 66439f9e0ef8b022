#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own. The server picks a free display itself and says
# which (Xvfb's -displayfd), so that checks run side by side never take the same one, as two
# `xvfb-run -a` may; the command starts once the server takes clients; and it goes when the
# command ends, however the command ends.
# Usage: onxvfb.sh "SERVER OPTIONS" COMMAND...   ("-screen 0 1024x768x24 -noreset", say)
set -euo pipefail
options=$1
shift
work=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; } || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck disable=SC2086
Xvfb -displayfd 3 -nolisten tcp $options 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 600); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { echo "FAIL: the X server did not start"; cat "$work/server.log"; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: the X server gave no display within a minute"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
# Taking clients, as a client finds it, before the command's first client comes; where it never
# does, what the server said tells why.
for _ in $(seq 600); do
  xdotool getdisplaygeometry > /dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || { echo "FAIL: the X server on $DISPLAY ended"; cat "$work/server.log"; exit 1; }
  sleep 0.1
done
xdotool getdisplaygeometry > /dev/null 2>&1 ||
  { echo "FAIL: the X server on $DISPLAY took no client within a minute"; cat "$work/server.log"; exit 1; }
status=0
"$@" || status=$?
exit "$status"
