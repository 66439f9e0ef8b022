// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journaldigest.h"

#include <iterator>

namespace {

// Read so many bytes of lines at a time, so that the text and its exercises are not both held
// whole at once.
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
}
