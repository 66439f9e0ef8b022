// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the History window is given of a journal: the part of it that it shows, kept between
// openings and read on as the journal grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include "journal/journalcache.h"
#include "journal/journaldigest.h"
#include "journal/journalfile.h"
#include "journal/practicedays.h"

namespace {

const QDate Today(2026, 12, 16);

// What the window shows of a reading: the bars, the table, and its note.
struct Shown
{
    std::vector<double> minutes;
    std::vector<JournalEntry> latest;
    int skippedLines = 0;
    bool readable = true;
    bool empty = true;
    std::optional<JournalEntry> longestRad;

    bool operator==(const Shown&) const = default;
};

std::vector<JournalEntry> newestOf(const std::vector<JournalEntry>& entries)
{
    std::vector<JournalEntry> newest;
    for (const std::size_t i : newestFirst(entries))
        newest.push_back(entries[i]);
    return newest;
}

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.skippedLines << " skipped, " << (shown.readable ? "readable" : "unreadable")
         << (shown.empty ? ", empty" : "") << "; minutes:";
    for (const double minutes : shown.minutes)
        *out << ' ' << minutes;
    *out << "; latest:";
    for (const JournalEntry& entry : shown.latest)
        *out << ' ' << journalLine(entry).substr(0, 25) << '/' << entry.durationSeconds;
}

Shown shown(const KeptReading& reading, QDate today = Today)
{
    Shown result{{},
                 newestOf(reading.contents.entries),
                 reading.contents.skippedLines,
                 reading.readable,
                 reading.contents.entries.empty(),
                 reading.contents.longestRad};
    for (const DayMinutes& day : minutesPerDay(reading.contents.entries, today))
        result.minutes.push_back(day.minutes);
    return result;
}

Shown shown(std::string_view text, QDate today = Today)
{
    const JournalContents contents = parseJournal(text, today);
    return shown(KeptReading{contents, true}, today);
}

// Its RAD lengthened from 10 seconds to one that grows with its length, so that the longest of
// all is one exercise among many.
JournalEntry exercise(QDateTime start, long long seconds)
{
    return {{.start = start,
             .radSeconds = int(10 + seconds % 97),
             .periodSeconds = 7,
             .durationSeconds = seconds,
             .actsCompleted = seconds / 10},
            ExerciseEnd::Stop,
            10,
            {}};
}

constexpr int PerDay = 75;

// Four hundred days of practice, many times a day, in two time zones, up to a day ahead of `Today`:
// exercises that started at the same moment, a second header, lines that are not exercises, and
// starts beyond the day ahead allowed.
std::string yearsOfPractice()
{
    std::string text = std::string(JournalHeader) + "\n";
    for (int day = 400; day >= -1; --day) {
        const QDate date = Today.addDays(-day);
        for (int i = 0; i < PerDay; ++i) {
            const int offset = i % 2 ? 3 * 3600 : -5 * 3600;
            text += journalLine(
                exercise(QDateTime(date, QTime(6 + i % 12, i / 12), Qt::OffsetFromUTC, offset),
                         60 + day + i));
        }
        if (day % 50 == 0)
            text += "2026-13-01T07:00:00+03:00,beginner,10,7,60,6,,stop\n";
        if (day == 200)
            text += std::string(JournalHeader) + "\n";
    }
    text += journalLine(exercise(QDateTime(Today.addDays(5), QTime(7, 0)), 60));
    return text;
}

TEST(JournalDigest, ShowsWhatTheWholeJournalShows)
{
    const std::string text = yearsOfPractice();
    ASSERT_GT(text.size(), std::size_t(1 << 20) * 3 / 2); // read in more than one piece
    JournalDigest whole(Today);
    whole.add(text);
    EXPECT_EQ(shown(KeptReading{whole.contents(), true}), shown(text));

    // Line by line as the program adds them, ending in a line not yet whole.
    JournalDigest lines(Today);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n') + 1;
        lines.add(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    const std::string unfinished = "2026-12-16T09:00:00+03:00,begin";
    lines.add(unfinished);
    EXPECT_EQ(shown(KeptReading{lines.contents(), true}), shown(text + unfinished));
}

class JournalCacheTest : public testing::Test
{
protected:
    void write(std::string_view text, QIODevice::OpenMode mode = QIODevice::WriteOnly) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(mode));
        ASSERT_EQ(file.write(text.data(), qint64(text.size())), qint64(text.size()));
    }
    // Writes `text` over the file's first bytes, the file's time then set back to what it was.
    void writeInPlace(std::string_view text, bool keepTime) const
    {
        struct stat before
        {};
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
        write(text, QIODevice::ReadWrite);
        if (keepTime) {
            const timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        }
    }
    Shown read(QDate today = Today) { return shown(cache.read(path, today), today); }

    QTemporaryDir folder;
    QString path = folder.filePath(JournalFileName);
    JournalCache cache;
    const std::string text = yearsOfPractice();
    // The latest of all, for the table's first row.
    const JournalEntry added =
        exercise(QDateTime(Today.addDays(1), QTime(23, 30), Qt::OffsetFromUTC, 0), 900);
};

TEST_F(JournalCacheTest, AJournalUnchangedSinceIsNotReadAgain)
{
    write(text);
    EXPECT_EQ(read(), shown(text));
    EXPECT_EQ(cache.lastReading(), JournalCache::Reading::Afresh);
    EXPECT_EQ(read(), shown(text));
    EXPECT_EQ(cache.lastReading(), JournalCache::Reading::Unchanged);
    // Other numbers, the same length, the modification time set back: the inode's change time
    // still tells it from the journal read; and with its time changed too.
    std::string changed = text;
    std::replace(changed.begin(), changed.end(), '9', '8');
    for (const bool keepTime : {true, false}) {
        SCOPED_TRACE(keepTime ? "time set back" : "time changed");
        writeInPlace(keepTime ? changed : text, keepTime);
        EXPECT_EQ(read(), shown(keepTime ? changed : text));
        EXPECT_EQ(cache.lastReading(), JournalCache::Reading::Afresh);
    }
}

TEST_F(JournalCacheTest, LinesAddedAtTheEndAreReadOnFromWhereTheLastReadingStopped)
{
    // Last read with a line not yet whole at the end, which the program then marks as cut
    // short before it adds its own.
    const std::string unfinished = "2026-12-16T09:00:00+03:00,begin";
    write(text + unfinished);
    EXPECT_EQ(read(), shown(text + unfinished));
    ASSERT_TRUE(appendToJournal(path, added));
    const std::string grown =
        text + unfinished + std::string(CutShortMark) + "\n" + journalLine(added);
    const Shown readOn = read();
    EXPECT_EQ(cache.lastReading(), JournalCache::Reading::ReadOn);
    EXPECT_EQ(readOn, shown(grown));
    EXPECT_EQ(readOn.latest.front(), added);
    EXPECT_EQ(readOn.skippedLines, shown(text).skippedLines + 1);
}

TEST_F(JournalCacheTest, AJournalChangedOtherwiseIsReadAfresh)
{
    const std::string shorter = text.substr(0, text.size() / 2);
    // A charted exercise's duration changed, far before the end, and the latest one's, near
    // the end: what it shows differs from what was read.
    const auto durationChanged = [&](std::size_t lineStart) {
        std::string changed = text;
        const std::size_t lineEnd = changed.find('\n', lineStart);
        std::size_t duration = lineStart;
        for (int column = 0; column < 4; ++column)
            duration = changed.find(',', duration) + 1;
        EXPECT_LT(duration, lineEnd);
        changed[duration] = changed[duration] == '9' ? '1' : '9';
        EXPECT_NE(shown(changed), shown(text));
        return changed;
    };
    const std::string firstChanged = durationChanged(text.find("\n2026-11-20T") + 1);
    const std::string lastChanged = durationChanged(text.find("\n2026-12-17T16:05:00") + 1);
    const struct
    {
        const char* what;
        std::function<void()> change;
        std::string expected;
        QDate today;
    } cases[] = {
        {"another file at the path",
         [&] {
             const QString other = folder.filePath("other.csv");
             QFile file(other);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray::fromStdString(text + journalLine(added)));
             file.close();
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         },
         text + journalLine(added), Today},
        {"cut shorter", [&] { write(shorter); }, shorter, Today},
        {"grown, and an exercise changed just before where the reading stopped",
         [&] { write(lastChanged + journalLine(added)); }, lastChanged + journalLine(added), Today},
        {"grown, and an exercise far before the end changed, its time set back",
         [&] {
             writeInPlace(firstChanged, true);
             ASSERT_TRUE(appendToJournal(path, added));
         },
         firstChanged + journalLine(added), Today},
        {"another day", [] {}, text, Today.addDays(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(text);
        ASSERT_EQ(read(), shown(text));
        c.change();
        EXPECT_EQ(read(c.today), shown(c.expected, c.today));
        EXPECT_EQ(cache.lastReading(), JournalCache::Reading::Afresh);
    }
}

TEST_F(JournalCacheTest, AMissingJournalIsEmptyAndOneThatCannotBeReadSaysSo)
{
    EXPECT_EQ(read(), shown(std::string_view()));
    ASSERT_TRUE(QDir(folder.path()).mkdir(JournalFileName));
    EXPECT_FALSE(read().readable);
    ASSERT_TRUE(QDir(folder.path()).rmdir(JournalFileName));
    write(text);
    EXPECT_EQ(read(), shown(text));
    std::string largest = text;
    largest.resize(std::size_t(LargestJournal) + 1, '\n');
    write(largest);
    EXPECT_FALSE(read().readable);
    QFile::remove(path);
    EXPECT_EQ(read(), shown(std::string_view()));
}

} // namespace
