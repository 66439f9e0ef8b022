// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalfile.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "core/regularfile.h"

QString journalPathIn(const QString& folder)
{
    return QDir(folder).filePath(JournalFileName);
}

QString actsPathBeside(const QString& journalPath)
{
    return QFileInfo(journalPath).dir().filePath(ActsFileName);
}

bool appendToJournal(const QString& path, const JournalEntry& entry,
                     const std::atomic<bool>* givenUp)
{
    return appendLines(path, JournalHeader, journalLine(entry), givenUp);
}

bool appendLines(const QString& path, std::string_view header, const std::string& lines,
                 const std::atomic<bool>* givenUp)
{
    // A FIFO, a folder or a device at the path fails here, at once. The lock keeps another
    // program's append out until this one is in whole or taken out again.
    RegularFile file(path, RegularFile::Access::Append);
    if (!file.isOpen() || !file.lock(givenUp))
        return false;
    const std::optional<long long> size = file.size();
    if (!size)
        return false;
    std::string text;
    if (*size == 0) {
        text = header;
        text += '\n';
    } else {
        // A last line left without its end, by an editor or by a write cut short elsewhere,
        // would otherwise run into this one; marked, it is never read as an exercise.
        const std::optional<char> last = file.byteAt(*size - 1);
        if (!last)
            return false;
        if (*last != '\n') {
            text += CutShortMark;
            text += '\n';
        }
    }
    text += lines;
    if (!file.append(text) || !file.sync()) {
        // Whatever part of it went in comes out again: the file is as it was.
        if (file.truncate(*size))
            file.sync();
        return false;
    }
    return file.close();
}

Amending amendLastLine(const QString& path, const JournalEntry& entry, const JournalEntry& amended,
                       const std::atomic<bool>* givenUp)
{
    const std::string line = journalLine(entry);
    const std::string other = journalLine(amended);
    // Only what follows the fields both lines share is written again: those stay on the disk
    // throughout, and whatever went in of a write that fails is put back as it was.
    const auto shared = std::size_t(
        std::mismatch(line.begin(), line.end(), other.begin(), other.end()).first - line.begin());
    if (shared == line.size() && shared == other.size())
        return Amending::Done;
    RegularFile file(path, RegularFile::Access::Append);
    if (!file.isOpen() || !file.lock(givenUp))
        return Amending::Failed;
    const std::optional<long long> size = file.size();
    if (!size)
        return Amending::Failed;
    const long long lineStart = *size - static_cast<long long>(line.size());
    if (lineStart < 0)
        return Amending::NotLast;
    const std::optional<std::string> last = file.readAll(LargestJournal, lineStart);
    // At the file's start, or after a line end: the whole line, not the end of a longer one.
    const std::optional<char> before = lineStart > 0 ? file.byteAt(lineStart - 1) : '\n';
    if (!last || !before)
        return Amending::Failed;
    if (*last != line || *before != '\n')
        return Amending::NotLast;
    const long long kept = lineStart + static_cast<long long>(shared);
    if (!file.truncate(kept) || !file.append(std::string_view(other).substr(shared)) ||
        !file.sync()) {
        if (file.truncate(kept) && file.append(std::string_view(line).substr(shared)))
            file.sync();
        return Amending::Failed;
    }
    return file.close() ? Amending::Done : Amending::Failed;
}

JournalReading readJournal(const QString& path, QDate today)
{
    RegularFile file(path);
    if (file.missing())
        return {};
    const auto bytes = file.readAll(LargestJournal);
    if (!bytes)
        return {{}, false};
    return {parseJournal(*bytes, today), true};
}
