// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <optional>

#include <QDateTime>

#include "exercise/values.h"

// One exercise as the journal keeps it.
struct JournalEntry
{
    // When it began, in the local time of that moment, with that time's offset from UTC.
    QDateTime start;
    PracticeMode mode = PracticeMode::Beginner;
    int radSeconds = 0;
    int periodSeconds = 0;
    // The total time shown when it ended.
    long long durationSeconds = 0;
    // The respiratory acts it went through to their last second.
    long long acts = 0;
    // The session length set, and how it ended; a line written before the journal kept them
    // has neither.
    SessionLength length;
    std::optional<ExerciseEnd> end;
    // The RAD when it began; a line written before the journal kept it has none, and was not
    // lengthened.
    std::optional<int> radStartSeconds;
    // The longest RAD at which a whole act of it was breathed, 0 for none; a line written before
    // the journal kept it has none.
    std::optional<int> radReachedSeconds;
    // The name of the programme in force at the start; empty for none, and of a line written
    // before the journal kept it.
    QString programme;

    int radAtStart() const { return radStartSeconds.value_or(radSeconds); }
    // The longest RAD at which it went through a whole act, if it went through one. Of a line
    // that does not say, the longer of its two RADs, as long as it has an act.
    std::optional<int> longestRad() const
    {
        const int reached =
            radReachedSeconds.value_or(acts > 0 ? std::max(radSeconds, radAtStart()) : 0);
        return reached > 0 ? std::optional<int>(reached) : std::nullopt;
    }

    bool operator==(const JournalEntry&) const = default;

    // The line an exercise that has just ended makes: its start in the offset of the moment it
    // began, so that the line reads as the user's own clock did.
    static JournalEntry of(const ExerciseSummary& exercise)
    {
        return {exercise.start.toOffsetFromUtc(exercise.start.offsetFromUtc()),
                exercise.mode,
                exercise.radSeconds,
                exercise.periodSeconds,
                exercise.durationSeconds,
                exercise.actsCompleted,
                exercise.length,
                exercise.end,
                exercise.radStartSeconds,
                exercise.radReachedSeconds,
                exercise.programme};
    }
};
