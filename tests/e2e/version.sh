#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is written once, in the package's changelog: the program's --version and the
# AppStream description's newest release must be that entry's, read by dpkg's own parser.
# Usage: version.sh PROGRAM METAINFO_FILE
source "$(dirname "$0")/strict.sh"
changelog=$(dirname "$0")/../../debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
day=$(date -ud "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
said=$("$1" --version | head -1)
[ "$said" = "Zelvan $version" ] ||
  { echo "FAIL: --version says '$said', the changelog $version"; exit 1; }
# The licence, as GNU programs name it.
"$1" --version | grep -qx 'License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.' ||
  { echo "FAIL: --version names no licence: $("$1" --version)"; exit 1; }
release=$(grep -m1 -o '<release [^>]*>' "$2")
[ "$release" = "<release version=\"$version\" date=\"$day\">" ] ||
  { echo "FAIL: the newest AppStream release is $release, the changelog's $version of $day"; exit 1; }
echo "version $version of $day: --version and AppStream agree"
