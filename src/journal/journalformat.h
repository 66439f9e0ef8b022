#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/journalentry.h"

// journal.csv: a header line, then one line per exercise, oldest first:
//   start,mode,rad_seconds,period_seconds,duration_seconds,acts
//   2026-12-16T07:30:05+03:00,beginner,10,7,600,60
inline constexpr std::string_view JournalHeader =
    "start,mode,rad_seconds,period_seconds,duration_seconds,acts";

// The line of one exercise, its line end included.
std::string journalLine(const JournalEntry& entry);

struct JournalContents
{
    // In the order of the file.
    std::vector<JournalEntry> entries;
    // Lines that are neither blank, nor a header, nor an exercise; they stay in the file.
    int skippedLines = 0;
};

// Reads every exercise it can. Fields after the sixth, which a later version may add, are
// ignored; a header may stand on any line, as when two programs began the file at once.
JournalContents parseJournal(std::string_view text);
