#include "journal/journalfile.h"

#include <QDir>

#include "core/regularfile.h"

QString journalPathIn(const QString& folder)
{
    return QDir(folder).filePath(JournalFileName);
}

bool appendToJournal(const QString& path, const JournalEntry& entry)
{
    // A FIFO, a folder or a device at the path fails here, at once.
    RegularFile file(path, RegularFile::Access::Append);
    if (!file.isOpen())
        return false;
    std::string text;
    if (const long long size = file.status().st_size; size == 0) {
        text = JournalHeader;
        text += '\n';
    } else {
        // A last line left without its end, by an editor or by a write that failed half-way,
        // would otherwise run into this one and both would be lost.
        const std::optional<char> last = file.byteAt(size - 1);
        if (!last)
            return false;
        if (*last != '\n')
            text += '\n';
    }
    text += journalLine(entry);
    return file.append(text) && file.sync() && file.close();
}

JournalReading readJournal(const QString& path)
{
    RegularFile file(path);
    if (file.missing())
        return {};
    const auto bytes = file.readAll(LargestJournal);
    if (!bytes)
        return {{}, false};
    return {parseJournal(*bytes), true};
}
