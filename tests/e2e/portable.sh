#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable program: a copy of its folder, its settings beside it.
# Run on an X server (onxvfb.sh): portable.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
programFolder "$1"
"$(dirname "$0")/session.sh" "$folder/zelvan" "$folder/timer.ini"
echo "portable program: 1 passed, 0 failed"
