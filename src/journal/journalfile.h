// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>

#include <QString>

#include "journal/journalentry.h"
#include "journal/journalformat.h"

// The journal lies beside timer.ini.
inline const QString JournalFileName = QStringLiteral("journal.csv");
// Some 250 000 exercises: more than anyone does in a lifetime of daily practice. A larger file
// is not read.
inline constexpr long long LargestJournal = 16LL * 1024 * 1024;

// The journal's path in the settings folder `folder`; and that of the acts' file (actsformat.h)
// beside the journal at `journalPath`.
QString journalPathIn(const QString& folder);
inline const QString ActsFileName = QStringLiteral("acts.csv");
QString actsPathBeside(const QString& journalPath);

// Adds the line of `entry` at the end of the journal at `path`, beginning the file with its
// header when it is new, and on the disk before it returns. Nothing already in the file is
// changed, but that a last line found without its end gets CutShortMark and one. False when the
// line could not be written whole, and the file is then as it was; false too when something
// other than a regular file stands at the path. It waits for another program's append for as
// long as that takes, unless `givenUp` is set meanwhile: then false, with nothing written.
bool appendToJournal(const QString& path, const JournalEntry& entry,
                     const std::atomic<bool>* givenUp = nullptr);
// The same for any such file: `lines` at its end, after `header` where it is new.
bool appendLines(const QString& path, std::string_view header, const std::string& lines,
                 const std::atomic<bool>* givenUp = nullptr);

// The last line of the journal at `path`, where it is the line of `entry`, made that of `amended`,
// the same exercise with another note: Done once it is on the disk;
// NotLast, with nothing changed, where the file ends in another line (another exercise journalled
// since, or the file replaced); Failed where it could not be written whole, the line then left as
// it was. It waits for another program's append as appendLines does.
enum class Amending { Done, NotLast, Failed };
Amending amendLastLine(const QString& path, const JournalEntry& entry, const JournalEntry& amended,
                       const std::atomic<bool>* givenUp = nullptr);

struct JournalReading
{
    JournalContents contents;
    // False when a journal stands at the path but cannot be read; a missing one is empty.
    bool readable = true;
};

// The journal as of the local date `today`.
JournalReading readJournal(const QString& path, QDate today);
