// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QDate>

#include "journal/journalformat.h"

// A journal as the History window shows it, as of one day, read piece by piece: every exercise,
// in the order of the file, the count of lines it could not read, and the exercise of the longest
// RAD. Its list scrolls through all of them, so all are kept, as their parsed values only, and
// the window is shown them where they are kept.
class JournalDigest
{
public:
    explicit JournalDigest(QDate today) : m_today(today) {}

    // Takes in `text`, the journal's next lines. A last line without its line end is no exercise
    // yet, as when the whole journal is read: the next text begins with it again.
    void add(std::string_view text);

    // Room for `exercises` in all.
    void reserve(std::size_t exercises) { m_contents.entries.reserve(exercises); }

    QDate today() const { return m_today; }
    // Charted and listed as the whole journal would be.
    const JournalContents& contents() const { return m_contents; }

private:
    QDate m_today;
    JournalContents m_contents;
    // The last line, not yet whole, counted among the lines that are no exercise until it is.
    int m_unfinishedSkipped = 0;
};
