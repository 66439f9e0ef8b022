#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDate>

#include "journal/journalentry.h"

// journal.csv: a header line, then one line per exercise, oldest first:
//   start,mode,rad_seconds,period_seconds,duration_seconds,acts,length,end,rad_start_seconds
//   2026-12-16T07:30:05+03:00,beginner,12,7,600,60,10min,length,10
// The session length is empty when none was set; the end is stop, cue, close or length; the RAD
// at the start differs from rad_seconds, the RAD at the end, where the breath was lengthened.
// Lines written before the last three columns were kept end after acts, and those written
// before the last one after the end; both read as they always did.
inline constexpr std::string_view JournalHeader =
    "start,mode,rad_seconds,period_seconds,duration_seconds,acts,length,end,rad_start_seconds";

// The line of one exercise, its line end included.
std::string journalLine(const JournalEntry& entry);

struct JournalContents
{
    // In the order of the file.
    std::vector<JournalEntry> entries;
    // Lines that are neither blank, nor a header, nor an exercise; they stay in the file.
    int skippedLines = 0;
    // The exercise that first reached the longest RAD of them all, if there is one.
    std::optional<JournalEntry> longestRad;

    // Takes `entry` in as the one of the longest RAD, if it passes the one so far.
    void weigh(const JournalEntry& entry)
    {
        if (!longestRad || entry.longestRad() > longestRad->longestRad())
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
// read as such are taken for none, and fields after the ninth, which a later version may add,
// are ignored without being kept, so a line of any width costs nothing for its width; a header may
// stand on any line, as when two programs began the file at once. A last line without its line end
// is no exercise yet: it may have been cut short.
JournalContents parseJournal(std::string_view text, QDate today);
