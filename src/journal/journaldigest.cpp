#include "journal/journaldigest.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "journal/practicedays.h"

namespace {

// Read so many bytes of lines at a time, so that no more than that many exercises are held
// beyond those kept.
constexpr std::size_t ChunkBytes = 1 << 20;

} // namespace

void JournalDigest::add(std::string_view text)
{
    const std::size_t lastEnd = text.rfind('\n');
    const std::size_t whole = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
    m_unfinishedSkipped = parseJournal(text.substr(whole), m_today).skippedLines;
    text = text.substr(0, whole);
    while (text.size() > ChunkBytes) {
        const std::size_t end = text.find('\n', ChunkBytes);
        if (end == std::string_view::npos)
            break;
        addLines(text.substr(0, end + 1));
        text.remove_prefix(end + 1);
    }
    addLines(text);
}

JournalContents JournalDigest::contents() const
{
    JournalContents contents = m_contents;
    contents.skippedLines += m_unfinishedSkipped;
    return contents;
}

void JournalDigest::addLines(std::string_view lines)
{
    JournalContents read = parseJournal(lines, m_today);
    m_contents.skippedLines += read.skippedLines;
    if (read.longestRad)
        m_contents.weigh(*read.longestRad);
    m_contents.entries.insert(m_contents.entries.end(),
                              std::make_move_iterator(read.entries.begin()),
                              std::make_move_iterator(read.entries.end()));
    prune();
}

void JournalDigest::prune()
{
    std::vector<JournalEntry>& entries = m_contents.entries;
    if (entries.size() <= HistoryRows)
        return;
    // The latest by their start; of two that started at the same moment, the one written later,
    // as the table orders them.
    std::vector<std::pair<qint64, std::size_t>> starts;
    starts.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        starts.emplace_back(entries[i].start.toMSecsSinceEpoch(), i);
    std::nth_element(starts.begin(), starts.begin() + HistoryRows - 1, starts.end(),
                     std::greater<>());
    std::vector<bool> keep(entries.size(), false);
    for (std::size_t i = 0; i < HistoryRows; ++i)
        keep[starts[i].second] = true;
    const QDate firstCharted = m_today.addDays(1 - HistoryDays);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QDate day = entries[i].start.date();
        if (keep[i] || (day >= firstCharted && day <= m_today))
            entries[kept++] = std::move(entries[i]);
    }
    entries.erase(entries.begin() + std::ptrdiff_t(kept), entries.end());
}
