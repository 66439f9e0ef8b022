// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The command line as the launcher reads it before any toolkit is loaded: a command for the
// Zelvan running in this session (--begin, --stop, --toggle, --pause, --status), or a plain start
// that brings the running one's window forward instead of opening a second. Returns the status
// to end with, or nothing where the window is to be started here (and, for --begin and --toggle,
// an exercise begun in it): none runs, or none answers.
std::optional<int> answerRunningZelvan(int argc, char* argv[]);

// Whether the command line is a plain start, which opens the window here unless a running
// Zelvan takes it: no command for the running one.
bool startsWindow(int argc, char* argv[]);
