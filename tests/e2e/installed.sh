#!/usr/bin/env bash
# The installed program: installed into a temporary prefix and started through its link in
# <prefix>/bin, it plays its cues from <prefix>/lib/zelvan and keeps its settings in the user's
# configuration folder, not beside itself; its desktop files validate.
# Run under xvfb-run: installed.sh BUILD_FOLDER
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" > "$prefix/install.log"
export HOME=$prefix/home
unset XDG_CONFIG_HOME
mkdir -p "$HOME/.config/zelvan"
"$(dirname "$0")/session.sh" "$prefix/bin/zelvan" "$HOME/.config/zelvan/timer.ini"
for f in timer.ini journal.csv; do
  [ ! -e "$prefix/lib/zelvan/$f" ] || { echo "FAIL: $f written beside the program"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/org.example.Zelvan.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Zelvan.metainfo.xml"
for f in scalable/apps/org.example.Zelvan.svg 48x48/apps/org.example.Zelvan.png \
         128x128/apps/org.example.Zelvan.png; do
  [ -s "$prefix/share/icons/hicolor/$f" ] || { echo "FAIL: no icon $f"; exit 1; }
done
echo "installed program: 1 passed, 0 failed"
