#pragma once

#include <string_view>

#include <QDate>

#include "journal/journalformat.h"

// The part of a journal that the History window shows, as of one day: every exercise of the days
// it charts and the latest ones it lists, in the order of the file, and the count of lines it
// could not read. The other exercises are let go as they are read, so that a journal of a
// lifetime's practice costs no more to keep than one of a month.
class JournalDigest
{
public:
    explicit JournalDigest(QDate today) : m_today(today) {}

    // Takes in `text`, the journal's next lines. A last line without its line end is no exercise
    // yet, as when the whole journal is read: the next text begins with it again.
    void add(std::string_view text);

    QDate today() const { return m_today; }
    // Charted and listed as the whole journal would be.
    JournalContents contents() const;

private:
    void addLines(std::string_view lines);
    // Lets go of what the window will not show.
    void prune();

    QDate m_today;
    // Of the whole lines taken in.
    JournalContents m_contents;
    // The last line, not yet whole, counted among the lines that are no exercise until it is.
    int m_unfinishedSkipped = 0;
};
