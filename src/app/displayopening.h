// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Stands guard while the application object opens the display. Where it cannot (a DISPLAY where
// no server runs, a compositor gone), the toolkit ends the program with an abort and a core dump,
// after lines of its own and of the display's libraries that tell a user nothing. Meanwhile what
// goes to standard error is held back: a fatal message ends the program with one line that says
// which display could not be opened and how to get one, and status 1. Once the display is open,
// what was held back goes out as it would have.
class DisplayOpening
{
public:
    // `program` is how the user started the program, for the line's advice.
    explicit DisplayOpening(const char* program);
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    // The line said when it cannot be opened, the display as the environment names it.
    static QString failureText(const char* program);

private:
    // Standard error as it was, and where it goes meanwhile.
    int m_stderr = -1;
    int m_held = -1;
};
