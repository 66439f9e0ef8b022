// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journaldigest.h"

void JournalDigest::add(std::string_view text)
{
    const std::size_t lastEnd = text.rfind('\n');
    const std::size_t whole = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
    // The last line not yet whole was counted as skipped; it is read again, whole or not, now.
    m_contents.skippedLines -= m_unfinishedSkipped;
    parseJournalInto(text.substr(0, whole), m_today, m_contents);
    m_unfinishedSkipped = parseJournal(text.substr(whole), m_today).skippedLines;
    m_contents.skippedLines += m_unfinishedSkipped;
}
