// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds journal.csv contents of every shape to the journal's reading. It checks that nothing
// crashes, that no more is read or skipped than there are lines, and that every exercise read
// is written back as a line that reads as the same exercise, and that each line's start reads as
// Qt's own reader of such times reads it. The same bytes are read as the acts'
// file beside it, each act read written back as a line that reads as the same act.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "journal/actsformat.h"
#include "journal/journalformat.h"

namespace {
const QDate Today(2026, 12, 16);

// The start at the head of `line` reads as Qt's reader has it, whole seconds kept, or as nothing
// where that reads none or one whose offset has seconds.
void checkStart(std::string_view line)
{
    const std::string_view text = line.substr(0, line.find(','));
    QDateTime expected = QDateTime::fromString(
        QString::fromLatin1(text.data(), qsizetype(text.size())), Qt::ISODate);
    const bool readable = expected.isValid() && expected.offsetFromUtc() % 60 == 0;
    const std::optional<QDateTime> read = parseJournalTime(text);
    CHECK(read.has_value() == readable);
    if (!read)
        return;
    expected = expected.addMSecs(-expected.time().msec());
    CHECK(*read == expected && read->timeSpec() == expected.timeSpec() &&
          read->offsetFromUtc() == expected.offsetFromUtc());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const JournalContents contents = parseJournal(text, Today);
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        const std::size_t newline = text.find('\n', at);
        checkStart(text.substr(at, newline == std::string_view::npos ? newline : newline - at));
        at = newline == std::string_view::npos ? text.size() : newline + 1;
    }
    CHECK(contents.entries.size() + std::size_t(contents.skippedLines) <= lines);
    for (const JournalEntry& entry : contents.entries) {
        const std::string line = journalLine(entry);
        // One line, but where a programme's name holds a line break of its own.
        CHECK(!line.empty() && line.back() == '\n');
        const JournalContents again = parseJournal(line, Today);
        CHECK(again.skippedLines == 0);
        CHECK(again.entries.size() == 1);
        CHECK(again.entries.front() == entry);
        CHECK(journalLine(again.entries.front()) == line);
    }
    const std::vector<ActLine> acts = parseActs(text);
    CHECK(acts.size() <= lines);
    for (const ActLine& act : acts) {
        const std::vector<ActLine> again = parseActs(actsLines(act.start, {act.heart}));
        CHECK(again.size() == 1);
        CHECK(again.front().start == act.start && again.front().heart == act.heart);
    }
    return 0;
}
