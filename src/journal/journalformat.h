// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QDate>

#include "journal/journalentry.h"

// journal.csv: a header line, then one line per exercise, oldest first:
//   start,mode,rad_seconds,period_seconds,duration_seconds,acts,length,end,rad_start_seconds,
//   rad_reached_seconds,programme,heart_rate,swing,rmssd_ms,paused_seconds,note
//   2026-12-16T07:30:05+03:00,beginner,12,7,600,55,10min,length,10,12,Evening path
//   2026-12-17T07:30:05+03:00,beginner,12,7,600,55,10min,length,10,12,,64.2,9.5,48.1
//   2026-12-18T07:30:05+03:00,beginner,12,7,600,55,,stop,10,12,,,,,95,"Calm, warm"
// The session length is empty when none was set; the end is stop, cue, close or length; the RAD
// at the start differs from rad_seconds, the RAD at the end, where the breath was lengthened;
// the RAD reached is the longest at which a whole act was breathed, 0 for none; the programme is
// the name of the one in force at the start, as a CSV field (quoted where it holds a comma, a
// quote or a line break), and is left out, with its comma, for none. Lines written before the
// last five columns were kept end after acts, those written before the last three after the end,
// those written before the last two after the RAD at the start, and those written before the last
// one after the RAD reached; all read as they always did, of no programme. The mean heart rate,
// the mean swing of the acts and the RMSSD, each to a tenth, follow the programme's field (empty
// then for none) only where a strap told them, each empty where it told nothing of it. The seconds
// the exercise was paused for and the note added to it follow them, each only where there is
// one, with the fields before them then written empty: a line of an exercise with none of
// these is as it always was.
inline constexpr std::string_view JournalHeader =
    "start,mode,rad_seconds,period_seconds,duration_seconds,acts,length,end,rad_start_seconds,"
    "rad_reached_seconds,programme,heart_rate,swing,rmssd_ms,paused_seconds,note";

// The line of one exercise, its line end included.
std::string journalLine(const JournalEntry& entry);

// A moment as the journal writes it: in whole seconds, with its offset from UTC always there
// ("2026-12-16T07:30:05+03:00"); and read back, a fraction of a second dropped. Nothing for what
// is no such moment, or one whose offset has seconds, which could not be written back.
std::string journalTimeText(const QDateTime& time);
std::optional<QDateTime> parseJournalTime(std::string_view text);

// Each programme's name as its exercises are journalled, and the one text they all share.
using ProgrammeNames = std::unordered_map<std::string, QString>;

struct JournalContents
{
    // In the order of the file.
    std::vector<JournalEntry> entries;
    // Lines that are neither blank, nor a header, nor an exercise; they stay in the file.
    int skippedLines = 0;
    // The exercise that first reached the longest RAD of them all, by its start whatever the
    // order of the lines, if there is one.
    std::optional<JournalEntry> longestRad;
    // Every programme the exercises name.
    ProgrammeNames programmeNames;

    // Takes `entry` in as the one of the longest RAD, if it passes the one so far, or reached it
    // earlier.
    void weigh(const JournalEntry& entry)
    {
        const std::optional<int> rad = entry.longestRad();
        if (!rad)
            return;
        const std::optional<int> longest =
            longestRad ? longestRad->longestRad() : std::optional<int>();
        if (!longest || *rad > *longest || (*rad == *longest && entry.start < longestRad->start))
            longestRad = entry;
    }
};

// What ends a last line found without its line end before the next line is added: a line cut
// short (by a full disk, a crash) never becomes an exercise with the wrong numbers.
inline constexpr std::string_view CutShortMark = " (cut short)";

// The longest exercise a line may hold, and the latest day it may start on after `today`; a
// line beyond either is skipped rather than charted.
inline constexpr long long LongestExerciseSeconds = 100LL * 24 * 60 * 60;
inline constexpr int DaysAheadAllowed = 1;

// Reads every exercise it can, as of the local date `today`. A length and an end that do not
// read as such are taken for none, as are heart values that are no number of tenths
// (LargestTenths), and fields after the sixteenth, which a later version may add, are ignored
// without being kept, so a line of any width costs nothing for its width; a programme's field that
// is quoted but not closed makes its line no exercise. A header may stand on any line, as when two
// programs began the file at once. A last line without its line end is no exercise yet: it may have
// been cut short.
JournalContents parseJournal(std::string_view text, QDate today);
// The same, added to what `contents` holds.
void parseJournalInto(std::string_view text, QDate today, JournalContents& contents);
