#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QDate>
#include <QString>

#include "core/regularfile.h"
#include "journal/journaldigest.h"
#include "journal/journalfile.h"

// The journal as the History window last read it, kept between openings: a journal unchanged
// since is not read again, and one that has only grown at its end, as the program adds to it, is
// read on from where the last reading stopped. Anything else is read afresh: another day,
// another file at the path, or the same file as long or shorter but changed, or grown but changed
// just before where the last reading stopped.
class JournalCache
{
public:
    // What readJournal(path, today) would say, for the History window.
    JournalReading read(const QString& path, QDate today);

private:
    // Reads the file at `path` from the start, or on from where it stopped when it is the file
    // last read and has only grown; false when it could not be read.
    bool readOn(const QString& path, QDate today);
    // Takes in `bytes`, read from `at` in the file, of which the first `known` were read before.
    void takeIn(const FileIdentity& file, std::string_view bytes, long long at, std::size_t known);

    struct Reading
    {
        QString path;
        FileIdentity file;
        JournalDigest digest;
        // Where the lines read so far end, and the bytes just before it, which must be found
        // there unchanged for the rest to be read on from it.
        long long end = 0;
        std::string before;
    };
    std::optional<Reading> m_last;
};
