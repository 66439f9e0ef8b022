#pragma once

#include <QString>

#include "journal/journalentry.h"
#include "journal/journalformat.h"

// The journal lies beside timer.ini.
inline const QString JournalFileName = QStringLiteral("journal.csv");
// Some 250 000 exercises: more than anyone does in a lifetime of daily practice. A larger file
// is not read.
inline constexpr long long LargestJournal = 16LL * 1024 * 1024;

// The journal's path in the settings folder `folder`.
QString journalPathIn(const QString& folder);

// Adds the line of `entry` at the end of the journal at `path`, beginning the file with its
// header when it is new. Nothing already in the file is touched. False when the line could not
// be written whole, or when something other than a regular file stands at the path.
bool appendToJournal(const QString& path, const JournalEntry& entry);

struct JournalReading
{
    JournalContents contents;
    // False when a journal stands at the path but cannot be read; a missing one is empty.
    bool readable = true;
};

JournalReading readJournal(const QString& path);
