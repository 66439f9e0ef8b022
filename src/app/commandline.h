// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

// The command line, answered before the window (and the display it needs) is made: --help and
// --version print and end the program with 0, an option it does not know prints why and the
// usage and ends it with 2. The toolkit's own options (-platform, -style, …) are let through
// for the application object. Where there is no display to open the window on (and no platform
// chosen), it says so and how to get one, and ends the program with 1. Empty: go on and show
// the window. Needs no application object. A display named but not there is DisplayOpening's.
struct CommandLine
{
    // The program ends with this status.
    std::optional<int> answered;
    // --programme NAME: the programme to start with, by name.
    QString programme;
    // --begin or --toggle, where no Zelvan ran to take it: an exercise begins once the window is
    // up.
    bool begin = false;
    // --remind: the daily reminder, as its timer runs it, with no window.
    bool remind = false;
};
CommandLine answerCommandLine(int argc, char* argv[]);
