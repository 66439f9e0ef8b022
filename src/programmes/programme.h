// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include "exercise/values.h"
#include "lengthening/lengthening.h"
#include "session/sessionlength.h"

// What an exercise is breathed by, as the window's controls set it: the mode, the RAD and the
// exhalation period, the session's length, the lengthening of the breath, and the sounds.
struct Practice
{
    PracticeMode mode = PracticeMode::Beginner;
    int radSeconds = 10;
    int periodSeconds = 7;
    SessionLength length;
    Lengthening lengthening;
    bool sounds = false;
    // The seconds Begin counts down first, 0 for none.
    int leadInSeconds = 0;

    bool operator==(const Practice&) const = default;
};

// Where a programme's exercise begins: at the programme's own RAD, or at the RAD its last
// exercise ended at.
enum class ProgrammeStart { OwnRad, WhereEnded };

// A practice kept under a name, in a file of its own.
struct Programme
{
    // The name it is chosen, journalled and remembered by.
    QString name;
    // The name a shipped programme shows in Russian, where it has one.
    QString russianName;
    Practice practice;
    ProgrammeStart start = ProgrammeStart::OwnRad;
    // For WhereEnded: the seconds below the RAD it ended at that the next exercise begins at,
    // never below the programme's own RAD.
    int stepBackSeconds = 0;
    // When it was saved as a new programme, in whole seconds: an exercise journalled under its
    // name before then was another's, one deleted since. None for one made by hand, or shipped.
    QDateTime since;
    // Its file: shipped with the program, and read-only, or the user's own.
    QString path;
    bool shipped = false;
    // Some of its values were missing or out of range, and took their defaults.
    bool partlyRead = false;

    // The name shown in the interface language of `base`.
    QString shownName(int base) const;

    bool operator==(const Programme&) const = default;
};
