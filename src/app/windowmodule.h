// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/moduleinterface.h"

// The window and everything it runs, in a module of its own beside the launcher: a command for
// the Zelvan already running is answered without loading a toolkit at all. Its entry takes the
// command line and whether the settings live in the user's configuration folder (the installed
// program) or beside the program (the portable one), and returns the program's status.
inline constexpr char WindowMainSymbol[] = "zelvanWindowMain";
using WindowMain = int (*)(int argc, char* argv[], bool settingsInConfigHome);
