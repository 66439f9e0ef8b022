// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include "heart/heartrecord.h"
#include "modes/breathing.h"
#include "session/sessionlength.h"
#include "sound/cue.h"

// What a running exercise tells its listeners (the journal, the screen-saver hold, any view):
// plain values, no widgets.

enum class PracticeMode { Beginner, Experienced };

// One second of the exercise as the window has just shown it.
struct ExerciseSecond
{
    // The second of the act, 1 to radSeconds, and the act's length in force.
    int cycleSecond = 0;
    int radSeconds = 0;
    // The seconds since Begin: the total time shown, not wrapped at a day.
    long long elapsedSeconds = 0;
    // The acts gone through to their last second, this one included.
    long long actsCompleted = 0;
    // The phase this second belongs to, as the lamps show it when they are on.
    Lighting phase = Lighting::Inhalation;
    // The mode's cue for this second, whether or not the sounds are on.
    std::optional<Cue> cue;

    bool operator==(const ExerciseSecond&) const = default;
};

// How an exercise came to its end: Stop, a cue that could not be played, the window closing,
// or the session length reached.
enum class ExerciseEnd { Stop, CueFailure, Close, Length };

// What an exercise was, as it is told at its end and as the journal keeps it.
struct ExerciseFacts
{
    // When Begin was pressed, in the local time of that moment.
    QDateTime start;
    PracticeMode mode = PracticeMode::Beginner;
    // The RAD and the exhalation period in force when it ended.
    int radSeconds = 0;
    int periodSeconds = 0;
    // The total time shown when it ended: the seconds breathed, not those paused.
    long long durationSeconds = 0;
    // The respiratory acts it went through to their last second.
    long long actsCompleted = 0;
    // The session length set when it began.
    SessionLength length;
    // The programme in force when it began, by name; empty for none.
    QString programme;
    // What the heart did, where a strap told it.
    HeartFacts heart = {};
    // The seconds it was paused for, in all.
    long long pausedSeconds = 0;

    bool operator==(const ExerciseFacts&) const = default;
};

// An exercise from Begin to its end.
struct ExerciseSummary : ExerciseFacts
{
    ExerciseEnd end = ExerciseEnd::Stop;
    // The RAD when it began: another than at its end where the breath was lengthened, or the
    // user changed it.
    int radStartSeconds = 0;
    // The longest RAD at which it went through a whole act; 0 when it went through none. A RAD
    // set, or risen to, but never breathed to an act's last second is not reached.
    int radReachedSeconds = 0;
    // What the heart did in each act, where a strap told it.
    std::vector<ActHeart> heartActs;

    bool operator==(const ExerciseSummary&) const = default;
};

Q_DECLARE_METATYPE(ExerciseSecond)
Q_DECLARE_METATYPE(ExerciseSummary)
