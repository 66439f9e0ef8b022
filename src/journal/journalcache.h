// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QDate>
#include <QString>

#include "core/regularfile.h"
#include "journal/journaldigest.h"
#include "journal/journalfile.h"

// A journal read, as JournalReading, where it is kept by whoever read it.
struct KeptReading
{
    const JournalContents& contents;
    bool readable = true;
};

// The journal as the History window last read it, kept between openings: a journal unchanged
// since is not read again, and one that has only grown at its end, as the program adds to it, is
// read on from where the last reading stopped. Anything else is read afresh: another day,
// another file at the path, or the same file as long or shorter but changed (its modification
// time set back or not), or grown but changed anywhere in what was read before.
class JournalCache
{
public:
    // What readJournal(path, today) would say, for the History window: kept here, where it
    // stays as it is until the next call.
    KeptReading read(const QString& path, QDate today);

    // How the last call came by what it said.
    enum class Reading { Unchanged, ReadOn, Afresh };
    Reading lastReading() const { return m_lastReading; }

private:
    // Reads the file at `path` from the start, or on from where it stopped when it is the file
    // last read and has only grown; false when it could not be read.
    bool readOn(const QString& path, QDate today);
    // Reads `file` block by block from its start, and takes its lines from `from` (a line's
    // start) on into `digest`, then keeps where they end and their hash; Changed, with nothing
    // taken in, where the bytes before `from` do not hash to `before`.
    enum class Scan { Done, Changed, Failed };
    Scan scan(RegularFile& file, std::size_t from, std::optional<std::size_t> before,
              JournalDigest& digest);

    struct Kept
    {
        QString path;
        FileIdentity file;
        JournalDigest digest;
        // Where the lines read so far end, and a hash of everything before it, which must be
        // found there unchanged for the rest to be read on from it.
        std::size_t end = 0;
        std::size_t hash = 0;
    };
    std::optional<Kept> m_last;
    Reading m_lastReading = Reading::Afresh;
    // What a missing or an unreadable journal shows.
    const JournalContents m_none;
};
