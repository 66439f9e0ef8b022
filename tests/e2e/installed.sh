#!/usr/bin/env bash
# The installed program: installed into a temporary prefix as make install does and started
# through its link in <prefix>/bin, it plays its cues from its folder under <prefix>/lib and keeps
# its settings in the user's configuration folder, not beside itself; its desktop files validate,
# its manual page names every option it answers, its changelog, AppStream release and version
# agree; and the uninstall leaves the prefix empty.
# Run under xvfb-run: installed.sh BUILD_FOLDER
set -euo pipefail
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
version=$("$prefix/bin/zelvan" --version | cut -d' ' -f2)
release=$(zcat "$prefix/share/doc/zelvan/changelog.gz" | head -1)
[ "$release" = "zelvan ($version) stable; urgency=medium" ] ||
  { echo "FAIL: the changelog's last release is '$release', the program's $version"; exit 1; }
date=$(zcat "$prefix/share/doc/zelvan/changelog.gz" | grep -m1 '^ -- ' | sed 's/.*  //')
grep -q "<release version=\"$version\" date=\"$(date -ud "$date" +%F)\">" \
  "$prefix/share/metainfo/org.example.Zelvan.metainfo.xml" ||
  { echo "FAIL: the AppStream release is not $version of $(date -ud "$date" +%F)"; exit 1; }
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$prefix/share/doc/zelvan/copyright" || { echo "FAIL: no machine-readable copyright"; exit 1; }

desktop-file-validate "$prefix/share/applications/org.example.Zelvan.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Zelvan.metainfo.xml"
for f in scalable/apps/org.example.Zelvan.svg 48x48/apps/org.example.Zelvan.png \
         128x128/apps/org.example.Zelvan.png; do
  [ -s "$prefix/share/icons/hicolor/$f" ] || { echo "FAIL: no icon $f"; exit 1; }
done

"$install" uninstall "$1" > /dev/null
[ -z "$(ls -A "$prefix")" ] || { echo "FAIL: the uninstall left:"; find "$prefix"; exit 1; }
echo "installed program: 1 passed, 0 failed"
