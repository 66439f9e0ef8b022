#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program: installed into a temporary prefix as make install does and started
# through its link in <prefix>/bin, it plays its cues from its folder under <prefix>/lib and keeps
# its settings in the user's configuration folder, not beside itself; its desktop files validate,
# its manual page names every option it answers, its version and AppStream release are the
# changelog's, and it carries the changelog and the copyright file unless the build leaves them
# to debhelper; and the uninstall leaves the prefix empty.
# Run on an X server (onxvfb.sh): installed.sh BUILD_FOLDER ON|OFF (whether the build installs those two)
source "$(dirname "$0")/strict.sh"
install=$(dirname "$0")/../../scripts/install
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
"$install" install "$1" "$prefix" > "$home/install.log"
export HOME=$home
unset XDG_CONFIG_HOME
mkdir -p "$HOME/.config/zelvan"
"$(dirname "$0")/session.sh" "$prefix/bin/zelvan" "$HOME/.config/zelvan/timer.ini"
folder=$(dirname "$(readlink -f "$prefix/bin/zelvan")")
for f in timer.ini journal.csv; do
  [ ! -e "$folder/$f" ] || { echo "FAIL: $f written beside the program"; exit 1; }
done

manual=$(zcat "$prefix/share/man/man1/zelvan.1.gz")
for option in $("$prefix/bin/zelvan" --help | grep -o -- ' -\{1,2\}[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$(sed 's/-/\\-/g' <<< "$option")" <<< "$manual" ||
    { echo "FAIL: the manual page does not name $option"; exit 1; }
done
if [ "$2" = ON ]; then
  cmp -s <(zcat "$prefix/share/doc/zelvan/changelog.gz") "$(dirname "$0")/../../debian/changelog" ||
    { echo "FAIL: the installed changelog is not the package's"; exit 1; }
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$prefix/share/doc/zelvan/copyright" || { echo "FAIL: no machine-readable copyright"; exit 1; }
else
  [ ! -e "$prefix/share/doc/zelvan" ] || { echo "FAIL: package documents installed"; exit 1; }
fi
"$(dirname "$0")/version.sh" "$prefix/bin/zelvan" "$prefix/share/metainfo/org.example.Zelvan.metainfo.xml"

desktop-file-validate "$prefix/share/applications/org.example.Zelvan.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Zelvan.metainfo.xml"
for f in scalable/apps/org.example.Zelvan.svg 48x48/apps/org.example.Zelvan.png \
         128x128/apps/org.example.Zelvan.png; do
  [ -s "$prefix/share/icons/hicolor/$f" ] || { echo "FAIL: no icon $f"; exit 1; }
done

"$install" uninstall "$1" > /dev/null
[ -z "$(ls -A "$prefix")" ] || { echo "FAIL: the uninstall left:"; find "$prefix"; exit 1; }
echo "installed program: 1 passed, 0 failed"
