#include "journal/journalcache.h"

#include <algorithm>
#include <string_view>

namespace {

// Enough of what went before to tell a journal that grew from one rewritten.
constexpr std::size_t KeptBefore = 64;

} // namespace

JournalReading JournalCache::read(const QString& path, QDate today)
{
    if (!readOn(path, today)) {
        m_last.reset();
        return {{}, false};
    }
    return {m_last ? m_last->digest.contents() : JournalContents{}, true};
}

bool JournalCache::readOn(const QString& path, QDate today)
{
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
    if (sameFile && m_last->file == now)
        return true;
    // Grown since it was last looked at; the same length with another time is a file changed in
    // place.
    if (sameFile && now.size > m_last->file.size) {
        const long long from = m_last->end - static_cast<long long>(m_last->before.size());
        const std::optional<std::string> bytes = file.readAll(LargestJournal, from);
        if (!bytes)
            return false;
        if (std::string_view(*bytes).starts_with(m_last->before)) {
            takeIn(now, *bytes, from, m_last->before.size());
            return true;
        }
    }
    const std::optional<std::string> bytes = file.readAll(LargestJournal);
    if (!bytes)
        return false;
    m_last = Reading{path, now, JournalDigest(today), 0, {}};
    takeIn(now, *bytes, 0, 0);
    return true;
}

void JournalCache::takeIn(const FileIdentity& file, std::string_view bytes, long long at,
                          std::size_t known)
{
    m_last->file = file;
    m_last->digest.add(bytes.substr(known));
    // The lines end after the last line end; what follows it is no exercise yet, and is read
    // again next time.
    const std::size_t lastEnd = bytes.rfind('\n');
    const std::size_t end = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
    m_last->end = at + static_cast<long long>(end);
    const std::size_t kept = std::min(KeptBefore, end);
    m_last->before = std::string(bytes.substr(end - kept, kept));
}
