// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalcache.h"

#include <functional>
#include <string_view>

namespace {

// Not a guard against a forger, who would only fool their own History: a check that the part
// read before is still there as it was.
std::size_t hashOf(std::string_view bytes)
{
    return std::hash<std::string_view>{}(bytes);
}

} // namespace

KeptReading JournalCache::read(const QString& path, QDate today)
{
    if (!readOn(path, today)) {
        m_last.reset();
        return {m_none, false};
    }
    return {m_last ? m_last->digest.contents() : m_none, true};
}

bool JournalCache::readOn(const QString& path, QDate today)
{
    m_lastReading = Reading::Afresh;
    RegularFile file(path);
    if (file.missing()) {
        m_last.reset();
        return true;
    }
    if (!file.isOpen())
        return false;
    const FileIdentity now = FileIdentity::of(file.status());
    const bool sameFile = m_last && m_last->path == path && m_last->digest.today() == today &&
                          m_last->file.device == now.device && m_last->file.inode == now.inode;
    if (sameFile && m_last->file == now) {
        m_lastReading = Reading::Unchanged;
        return true;
    }
    const std::optional<std::string> bytes = file.readAll(LargestJournal);
    if (!bytes)
        return false;
    // Grown since it was last looked at, and the same up to where the last reading stopped: the
    // rest is read on. The same length with another time is a file changed in place.
    if (sameFile && now.size > m_last->file.size && bytes->size() >= m_last->end &&
        hashOf(std::string_view(*bytes).substr(0, m_last->end)) == m_last->hash) {
        takeIn(now, *bytes, m_last->end);
        m_lastReading = Reading::ReadOn;
        return true;
    }
    m_last = Kept{path, now, JournalDigest(today), 0, 0};
    takeIn(now, *bytes, 0);
    return true;
}

void JournalCache::takeIn(const FileIdentity& file, std::string_view bytes, std::size_t known)
{
    m_last->file = file;
    // The lines end after the last line end; what follows it is no exercise yet, and is read
    // again next time.
    const std::size_t lastEnd = bytes.rfind('\n');
    const std::size_t end =
        lastEnd == std::string_view::npos || lastEnd < known ? known : lastEnd + 1;
    m_last->digest.add(bytes.substr(known));
    m_last->end = end;
    m_last->hash = hashOf(bytes.substr(0, end));
}
