// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <optional>

#include <QDateTime>

#include "exercise/values.h"

// One exercise as the journal keeps it: what the exercise told at its end, less what a line
// written before the journal kept it does not say.
struct JournalEntry : ExerciseFacts
{
    // How it ended; a line written before the journal kept it (and its length) has none.
    std::optional<ExerciseEnd> end;
    // The RAD when it began; a line written before the journal kept it has none, and was not
    // lengthened.
    std::optional<int> radStartSeconds;
    // The longest RAD at which a whole act of it was breathed, 0 for none; a line written before
    // the journal kept it has none.
    std::optional<int> radReachedSeconds;
    // The note the user added to it; empty for none.
    QString note;

    int radAtStart() const { return radStartSeconds.value_or(radSeconds); }
    // The longest RAD at which it went through a whole act, if it went through one. Of a line
    // that does not say, the longer of its two RADs, as long as it has an act.
    std::optional<int> longestRad() const
    {
        const int reached =
            radReachedSeconds.value_or(actsCompleted > 0 ? std::max(radSeconds, radAtStart()) : 0);
        return reached > 0 ? std::optional<int>(reached) : std::nullopt;
    }

    bool operator==(const JournalEntry&) const = default;

    // The line an exercise that has just ended makes: its start in the offset of the moment it
    // began, so that the line reads as the user's own clock did.
    static JournalEntry of(const ExerciseSummary& exercise)
    {
        JournalEntry entry{
            exercise, exercise.end, exercise.radStartSeconds, exercise.radReachedSeconds, {}};
        entry.start = exercise.start.toOffsetFromUtc(exercise.start.offsetFromUtc());
        return entry;
    }
};
