// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/leftout.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "core/regularfile.h"
#include "core/wholefile.h"
#include "journal/journalformat.h"

namespace {
// Holds the exercises left out as a set of start moments in whole seconds, and converts that set
// to and from a small text file beside the journal. Reading goes from the file's bytes through
// parseLeftOut line by line; writing builds the whole text anew from the set.
constexpr std::string_view Header = "start";
} // namespace

bool LeftOut::has(const JournalEntry& entry) const
{
    // Seconds since the epoch ignore the offset: 07:30:05+03:00 and 04:30:05 UTC are the same key.
    return !starts.empty() && starts.contains(entry.start.toSecsSinceEpoch());
}

void LeftOut::set(const JournalEntry& entry, bool leftOut)
{
    if (leftOut)
        starts.insert(entry.start.toSecsSinceEpoch());
    else
        starts.erase(entry.start.toSecsSinceEpoch());
}

LeftOut parseLeftOut(const std::string& bytes)
{
    LeftOut leftOut;
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without its line end is still read, after which the empty rest ends the
        // loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The header needs no case of its own: it reads as no moment and is passed over.
        if (const std::optional<QDateTime> start = parseJournalTime(line))
            leftOut.starts.insert(start->toSecsSinceEpoch());
    }
    return leftOut;
}

std::string leftOutText(const LeftOut& leftOut)
{
    std::string text = std::string(Header) + "\n";
    for (const qint64 start : leftOut.starts)
        text += journalTimeText(QDateTime::fromSecsSinceEpoch(start, Qt::UTC)) + "\n";
    return text;
}

QString leftOutPathBeside(const QString& journalPath)
{
    return QFileInfo(journalPath).dir().filePath(LeftOutFileName);
}

LeftOut readLeftOut(const QString& path)
{
    RegularFile file(path);
    // Where nothing could be read, empty text stands in and gives an empty set.
    return parseLeftOut(file.readAll(LargestLeftOutFile).value_or(std::string()));
}

std::optional<EFileError::Reason> writeLeftOut(const QString& path, const LeftOut& leftOut)
{
    return writeWholeFile(path, leftOutText(leftOut));
}
