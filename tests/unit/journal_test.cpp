// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "../common/filesizelimit.h"
#include "journal/actsformat.h"
#include "journal/journaldigest.h"
#include "journal/journalfile.h"
#include "journal/journalformat.h"
#include "journal/journalwriter.h"
#include "journal/practicedays.h"

// The system's fsync as this test program sees it: counted, and failing when told to.
namespace {
int fsyncCalls = 0;
bool fsyncFails = false;
} // namespace

extern "C" int fsync(int fd)
{
    ++fsyncCalls;
    if (fsyncFails) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

const std::string Header = std::string(JournalHeader) + "\n";
// The day the journals below are read on.
const QDate Today(2026, 12, 16);

QDateTime at(const char* isoDateTime)
{
    return QDateTime::fromString(QString::fromLatin1(isoDateTime), Qt::ISODate);
}

JournalEntry exercise(const char* start, long long seconds, long long acts = 0)
{
    return {at(start), PracticeMode::Beginner, 10, 7, seconds, acts, {}, {}, {}, {}, {}};
}

// Each exercise read, written back as its line: what was read, field by field.
std::vector<std::string> linesOf(const JournalContents& contents)
{
    std::vector<std::string> lines;
    for (const JournalEntry& entry : contents.entries)
        lines.push_back(journalLine(entry));
    return lines;
}

TEST(JournalLine, WritesTheStartWithItsOffsetAndTheFieldsInOrder)
{
    struct Row
    {
        JournalEntry entry;
        const char* line;
    };
    const Row rows[] = {
        {{at("2026-12-16T07:30:05+03:00"),
          PracticeMode::Beginner,
          10,
          7,
          600,
          60,
          {},
          {},
          {},
          {},
          {}},
         "2026-12-16T07:30:05+03:00,beginner,10,7,600,60\n"},
        // A zero offset is written as one, not as "Z"; a negative one keeps its half hour.
        {{at("2026-01-02T23:59:59Z"),
          PracticeMode::Experienced,
          86399,
          3,
          8640000,
          123456789012,
          {},
          {},
          {},
          {},
          {}},
         "2026-01-02T23:59:59+00:00,experienced,86399,3,8640000,123456789012\n"},
        {{at("2026-03-08T00:00:00-03:30"), PracticeMode::Beginner, 3, 7, 1, 0, {}, {}, {}, {}, {}},
         "2026-03-08T00:00:00-03:30,beginner,3,7,1,0\n"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(journalLine(row.entry), row.line);
        // And it reads back as the same exercise.
        EXPECT_EQ(linesOf(parseJournal(row.line, Today)), std::vector<std::string>{row.line});
    }
}

TEST(ParseJournal, ReadsEveryExerciseItCanAndCountsTheLinesItCannot)
{
    const std::string good = "2026-12-16T07:30:05+03:00,beginner,10,7,600,60\n";
    const std::string other = "2026-12-17T21:00:00+03:00,experienced,90,20,1800,20\n";
    struct Row
    {
        const char* name;
        std::string text;
        std::vector<std::string> read;
        int skipped;
    };
    const Row rows[] = {
        {"good lines", Header + good + other, {good, other}, 0},
        {"empty file", "", {}, 0},
        {"blank lines only", "\n\r\n\n", {}, 0},
        {"without a header", good + other, {good, other}, 0},
        {"lines ended in CR LF",
         Header + "2026-12-16T07:30:05+03:00,beginner,10,7,600,60\r\n",
         {good},
         0},
        {"a later version's extra fields",
         std::string(JournalHeader) + ",pulse\n2026-12-16T07:30:05+03:00,beginner,10,7,600,60,72\n",
         {good},
         0},
        {"a header in the middle", good + Header + other, {good, other}, 0},
        {"a fraction of a second",
         "2026-12-16T07:30:05.75+03:00,beginner,10,7,600,60\n",
         {good},
         0},
        {"a missing field",
         Header + "2026-12-16T07:30:05+03:00,beginner,10,7,600\n" + good,
         {good},
         1},
        {"text in a number",
         Header + "2026-12-16T07:30:05+03:00,beginner,ten,7,600,60\n" + good,
         {good},
         1},
        {"a number with text after it", "2026-12-16T07:30:05+03:00,beginner,10s,7,600,60\n", {}, 1},
        {"a negative number", "2026-12-16T07:30:05+03:00,beginner,10,7,-600,60\n", {}, 1},
        {"an empty number", "2026-12-16T07:30:05+03:00,beginner,10,,600,60\n", {}, 1},
        {"a RAD of a day", "2026-12-16T07:30:05+03:00,beginner,86400,7,600,60\n", {}, 1},
        {"a duration larger than a number holds",
         "2026-12-16T07:30:05+03:00,beginner,10,7,9223372036854775808,1\n",
         {},
         1},
        {"an unknown mode", "2026-12-16T07:30:05+03:00,Beginner,10,7,600,60\n", {}, 1},
        {"not a date", "yesterday,beginner,10,7,600,60\n", {}, 1},
        {"an impossible date", "2026-02-30T07:30:05+03:00,beginner,10,7,600,60\n", {}, 1},
        {"a line cut short at the end", Header + good + "2026-12-17T21:00", {good}, 1},
        // Until its line end is there, a last line may be one cut short, ",1" of ",10".
        {"a whole last line without its line end",
         Header + good + other.substr(0, other.size() - 1),
         {good},
         1},
        {"a line ended by the mark of one cut short",
         Header + good.substr(0, good.size() - 2) + std::string(CutShortMark) + "\n" + other,
         {other},
         1},
        {"a line of a million fields",
         good.substr(0, good.size() - 1) + std::string(1'000'000, ',') + "\n",
         {good},
         0},
        {"the longest exercise",
         "2026-12-16T07:30:05+03:00,beginner,10,7,8640000,1\n",
         {"2026-12-16T07:30:05+03:00,beginner,10,7,8640000,1\n"},
         0},
        {"more than 100 days", "2026-12-16T07:30:05+03:00,beginner,10,7,8640001,1\n", {}, 1},
        {"a start tomorrow",
         "2026-12-17T23:59:59+14:00,beginner,10,7,60,6\n",
         {"2026-12-17T23:59:59+14:00,beginner,10,7,60,6\n"},
         0},
        {"a start after tomorrow", "2026-12-18T00:00:00-12:00,beginner,10,7,60,6\n", {}, 1},
        {"a start in year 9999", "9999-12-31T00:00:00+00:00,beginner,10,7,60,6\n", {}, 1},
        {"binary noise", std::string("\0\xff,\x01\n", 5) + good, {good}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const JournalContents contents = parseJournal(row.text, Today);
        EXPECT_EQ(linesOf(contents), row.read);
        EXPECT_EQ(contents.skippedLines, row.skipped);
    }
    // A fraction of a second written by hand is read as the whole second the line keeps.
    EXPECT_EQ(parseJournal("2026-12-16T07:30:05.75+03:00,beginner,10,7,600,60\n", Today).entries,
              parseJournal(good, Today).entries);
}

TEST(ParseJournal, RefusesAStartWhoseOffsetHasSecondsRatherThanReadItTwoSecondsOff)
{
    // Written without an offset, a start of 1880 in New York is in its local mean time,
    // 4:56:02 behind UTC: a line would be written back with -04:56, two seconds off.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    const JournalContents old = parseJournal("1880-01-01T10:00:00,beginner,10,7,60,6\n", Today);
    const JournalContents modern = parseJournal("2026-01-01T10:00:00,beginner,10,7,60,6\n", Today);
    const int modernOffset = modern.entries.empty() ? 0 : modern.entries[0].start.offsetFromUtc();
    qputenv("TZ", zone);
    tzset();
    EXPECT_TRUE(old.entries.empty());
    EXPECT_EQ(old.skippedLines, 1);
    EXPECT_EQ(modern.entries.size(), 1u);
    EXPECT_EQ(modernOffset, -5 * 3600);
}

TEST(ParseJournalTime, ReadsTheShapeItWritesAsQtsOwnReaderDoesAndLeavesItTheRest)
{
    // The program's own shape, at the edges of each field, and shapes near it.
    const char* texts[] = {
        "2026-12-16T07:30:05+03:00",    "2026-12-16T07:30:05+00:00", "2026-12-16T07:30:05-00:00",
        "2026-12-16T07:30:05-05:30",    "2026-12-16T07:30:05+13:59", "2026-12-16T07:30:05+14:00",
        "2026-12-16T07:30:05-12:00",    "2026-12-16T07:30:05+03:60", "2024-02-29T07:30:05+03:00",
        "2026-02-29T07:30:05+03:00",    "2026-13-01T07:30:05+03:00", "2026-00-10T07:30:05+03:00",
        "2026-12-00T07:30:05+03:00",    "2026-12-32T07:30:05+03:00", "2026-12-31T23:59:59+03:00",
        "2026-12-16T24:00:00+03:00",    "2026-12-16T07:60:00+03:00", "2026-12-16T07:30:60+03:00",
        "0001-01-01T00:00:00+01:00",    "9999-12-31T23:59:59-01:00", "2026-12-16 07:30:05+03:00",
        "2026-12-16T07:30:05+0300",     "2026-12-16T07:30:05Z",      "2026-12-16T07:30:05",
        "2026-12-16T07:30:05.75+03:00", "2026-1a-16T07:30:05+03:00", "2026-12-16T07:30:05*03:00",
        "2026-12-16T07:30:05+03:0 ",    "+026-12-16T07:30:05+03:00"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        QDateTime expected = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
        const bool readable = expected.isValid() && expected.offsetFromUtc() % 60 == 0;
        expected = expected.addMSecs(-expected.time().msec());
        const std::optional<QDateTime> read = parseJournalTime(text);
        ASSERT_EQ(read.has_value(), readable);
        if (!read)
            continue;
        EXPECT_EQ(*read, expected);
        EXPECT_EQ(read->timeSpec(), expected.timeSpec());
        EXPECT_EQ(read->offsetFromUtc(), expected.offsetFromUtc());
        EXPECT_EQ(journalTimeText(*read), journalTimeText(expected));
    }
}

TEST(MinutesPerDay, SumsEachDayOfTheLastThirtyOnTheDayEachExerciseStarted)
{
    const QDate today(2026, 12, 16);
    const std::vector<JournalEntry> entries = {
        exercise("2026-12-10T07:00:00+03:00", 600),
        exercise("2026-12-10T20:00:00+03:00", 330),  // the same day: 10 + 5.5 minutes
        exercise("2026-12-12T23:59:30+03:00", 3600), // the whole hour on its start day
        // Late in the evening in its own time, though already the next day in UTC.
        exercise("2026-12-13T23:30:00-05:00", 120),
        exercise("2026-11-17T12:00:00+03:00", 60),   // the first day drawn
        exercise("2026-11-16T23:59:59+03:00", 6000), // the day before it
        exercise("2026-12-16T00:00:00+03:00", 90),   // today, drawn at the right
        exercise("2026-12-17T00:00:01+03:00", 6000), // tomorrow, by a clock set wrong
    };
    const std::vector<DayMinutes> days = minutesPerDay(entries, today);
    ASSERT_EQ(days.size(), 30u);
    std::map<QDate, double> practised;
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i].day, today.addDays(qint64(i) - 29));
        if (days[i].minutes != 0)
            practised[days[i].day] = days[i].minutes;
    }
    const std::map<QDate, double> expected = {
        {QDate(2026, 11, 17), 1.0}, {QDate(2026, 12, 10), 15.5}, {QDate(2026, 12, 12), 60.0},
        {QDate(2026, 12, 13), 2.0}, {QDate(2026, 12, 16), 1.5},
    };
    EXPECT_EQ(practised, expected);
    // No practice at all: thirty days of zero.
    for (const DayMinutes& day : minutesPerDay({}, today))
        EXPECT_EQ(day.minutes, 0);
}

TEST(NewestFirst, OrdersEveryExerciseByItsStartNewestFirst)
{
    std::vector<JournalEntry> entries;
    for (int day = 1; day <= 25; ++day)
        entries.push_back(exercise(
            qPrintable(QStringLiteral("2026-11-%1T08:00:00+03:00").arg(day, 2, 10, QChar('0'))),
            day));
    // Written after a later one: the journal's order is not the clock's.
    entries.push_back(exercise("2026-11-10T09:00:00+03:00", 100));
    // The same moment as the last day's, written later: it comes first.
    entries.push_back(exercise("2026-11-25T08:00:00+03:00", 200));
    // In the order of the clock, as nearly always, two of them at one moment: the later line
    // first still.
    const std::vector<JournalEntry> inOrder{
        exercise("2026-11-01T08:00:00+03:00", 1), exercise("2026-11-02T08:00:00+03:00", 2),
        exercise("2026-11-02T08:00:00+03:00", 3), exercise("2026-11-03T08:00:00+03:00", 4)};
    EXPECT_EQ(newestFirst(inOrder), (std::vector<std::size_t>{3, 2, 1, 0}));
    std::vector<JournalEntry> latest;
    for (const std::size_t i : newestFirst(entries))
        latest.push_back(entries[i]);
    ASSERT_EQ(latest.size(), entries.size());
    EXPECT_EQ(latest[0].durationSeconds, 200);
    EXPECT_EQ(latest[1].durationSeconds, 25);
    EXPECT_EQ(latest[2].durationSeconds, 24);
    // Days 25 down to 1, with the exercise at 09:00 on day 10 before day 10's own.
    const auto at10 = std::find_if(latest.begin(), latest.end(),
                                   [](const JournalEntry& e) { return e.durationSeconds == 100; });
    ASSERT_NE(at10, latest.end());
    EXPECT_EQ((at10 + 1)->durationSeconds, 10);
    EXPECT_EQ(latest.back().durationSeconds, 1);
}

class JournalFile : public testing::Test
{
protected:
    QByteArray contents() const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void write(const QByteArray& text) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder;
    QString path = folder.filePath(JournalFileName);
    const JournalEntry first = {at("2026-12-16T07:30:05+03:00"),
                                PracticeMode::Beginner,
                                10,
                                7,
                                600,
                                60,
                                {},
                                {},
                                {},
                                {},
                                {}};
    const JournalEntry second = {at("2026-12-16T20:00:00+03:00"),
                                 PracticeMode::Experienced,
                                 90,
                                 20,
                                 1800,
                                 20,
                                 {},
                                 {},
                                 {},
                                 {},
                                 {}};
};

TEST_F(JournalFile, BeginsANewFileWithItsHeaderAndAddsEachLineAtTheEnd)
{
    ASSERT_TRUE(appendToJournal(path, first));
    EXPECT_EQ(contents().toStdString(), Header + journalLine(first));
    ASSERT_TRUE(appendToJournal(path, second));
    EXPECT_EQ(contents().toStdString(), Header + journalLine(first) + journalLine(second));
    const JournalReading reading = readJournal(path, Today);
    EXPECT_TRUE(reading.readable);
    EXPECT_EQ(reading.contents.entries, (std::vector<JournalEntry>{first, second}));
}

TEST_F(JournalFile, KeepsEveryByteAlreadyThereEvenALineLeftWithoutItsEnd)
{
    // An edited file: a comment the program cannot read, CR LF, and no final line end.
    const QByteArray old = "# my practice\r\n" + QByteArray::fromStdString(journalLine(first)) +
                           "2026-12-16T09:00:00+03:00,begin";
    write(old);
    ASSERT_TRUE(appendToJournal(path, second));
    // The last line is ended with the mark of a line cut short, and stays unread.
    EXPECT_EQ(contents(), old + QByteArray(CutShortMark.data(), qsizetype(CutShortMark.size())) +
                              "\n" + QByteArray::fromStdString(journalLine(second)));
    const JournalReading reading = readJournal(path, Today);
    EXPECT_EQ(reading.contents.entries, (std::vector<JournalEntry>{first, second}));
    EXPECT_EQ(reading.contents.skippedLines, 2);

    // A whole line whose end was lost is not read as it stands: its last number may be cut.
    const std::string cut = journalLine(first);
    write(QByteArray::fromStdString(Header + cut.substr(0, cut.size() - 2)));
    EXPECT_TRUE(readJournal(path, Today).contents.entries.empty());
    ASSERT_TRUE(appendToJournal(path, second));
    EXPECT_EQ(readJournal(path, Today).contents.entries, std::vector<JournalEntry>{second});
}

TEST_F(JournalFile, AFullDiskFailsTheAppendAndLeavesTheEarlierLines)
{
    ASSERT_TRUE(appendToJournal(path, first));
    const QByteArray before = contents();
    {
        const FileSizeLimit full(rlim_t(before.size()));
        EXPECT_FALSE(appendToJournal(path, second));
    }
    EXPECT_EQ(contents(), before);
    // Room for part of the line, up to a number that then reads shorter than it is: the part
    // that was written comes out again.
    for (const int room : {20, 44, int(journalLine(second).size()) - 2}) {
        SCOPED_TRACE(room);
        {
            const FileSizeLimit part(rlim_t(before.size() + room));
            EXPECT_FALSE(appendToJournal(path, second));
        }
        EXPECT_EQ(contents(), before);
    }
    ASSERT_TRUE(appendToJournal(path, second));
    const JournalReading reading = readJournal(path, Today);
    EXPECT_EQ(reading.contents.entries, (std::vector<JournalEntry>{first, second}));
    EXPECT_EQ(reading.contents.skippedLines, 0);
}

TEST_F(JournalFile, TheLineIsOnTheDiskBeforeTheAppendSaysItIsWritten)
{
    const int calls = fsyncCalls;
    ASSERT_TRUE(appendToJournal(path, first));
    EXPECT_EQ(fsyncCalls, calls + 1);
    // A disk that cannot keep what it was given fails the append, which takes its line out.
    const QByteArray before = contents();
    fsyncFails = true;
    EXPECT_FALSE(appendToJournal(path, second));
    fsyncFails = false;
    EXPECT_GT(fsyncCalls, calls + 1);
    EXPECT_EQ(contents(), before);
}

TEST_F(JournalFile, AnotherWritersLockIsWaitedForAsLongAsItIsHeldAndNeverWrittenUnder)
{
    ASSERT_TRUE(appendToJournal(path, first));
    const QByteArray before = contents();
    const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Held for longer than a line takes, as by a writer inside a long fsync on a busy disk: the
    // append waits for it however long that is, and goes in after.
    auto waiting = std::async(std::launch::async, [this] { return appendToJournal(path, second); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(1500)), std::future_status::timeout);
    EXPECT_EQ(contents(), before);
    ::flock(held, LOCK_UN);
    EXPECT_TRUE(waiting.get());
    EXPECT_EQ(contents(), before + QByteArray::fromStdString(journalLine(second)));

    // Given up while it waits (the program closing): nothing is written.
    const QByteArray written = contents();
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::atomic<bool> givenUp = false;
    waiting = std::async(std::launch::async,
                         [this, &givenUp] { return appendToJournal(path, second, &givenUp); });
    givenUp = true;
    EXPECT_FALSE(waiting.get());
    ::close(held);
    EXPECT_EQ(contents(), written);
}

TEST_F(JournalFile, TheWriterPutsLinesAddedUnderAnotherWritersLockInOrderAndACloseGivesThemUp)
{
    ASSERT_TRUE(appendToJournal(path, first));
    const QByteArray before = contents();
    const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::vector<JournalEntry> added{second, first, second};
    added[2].durationSeconds = 5;
    {
        JournalWriter writer(path);
        for (const JournalEntry& entry : added)
            writer.add(entry);
        EXPECT_FALSE(writer.written(QDeadlineTimer(200)));
        ::flock(held, LOCK_UN);
        EXPECT_TRUE(writer.written(QDeadlineTimer(QDeadlineTimer::Forever)));
    }
    QByteArray expected = before;
    for (const JournalEntry& entry : added)
        expected += QByteArray::fromStdString(journalLine(entry));
    EXPECT_EQ(contents(), expected);

    // The program closing while another program never lets go: the line is given up once the
    // close has waited its while, and nothing is written.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    JournalWriter writer(path);
    writer.add(second);
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(writer.finish(QDeadlineTimer(300)));
    EXPECT_GE(waited.elapsed(), 300);
    // Not waiting on the lock: a machine however loaded gives up a polled lock within seconds.
    EXPECT_LT(waited.elapsed(), 10'000);
    ::close(held);
    EXPECT_EQ(contents(), expected);
}

// An exercise with a strap: its line in the journal, then its acts in the acts' file beside it,
// begun with its header; an acts' file that cannot be written is told by its own path, and the
// journal keeps its line.
TEST_F(JournalFile, TheActsOfAnExerciseGoBesideItsLineAndAFailureNamesTheirFile)
{
    // For the failure told on the writer's thread.
    int argc = 1;
    char name[] = "unit_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    const std::vector<ActHeart> acts{{10, 58.2, 67.9}, {12, 57, 70}};
    const QString actsPath = actsPathBeside(path);
    {
        JournalWriter writer(path);
        QSignalSpy failed(&writer, &JournalWriter::failed);
        writer.add(first, acts);
        writer.add(second);
        ASSERT_TRUE(writer.finish(QDeadlineTimer(QDeadlineTimer::Forever)));
        QCoreApplication::processEvents();
        EXPECT_EQ(failed.count(), 0);
    }
    EXPECT_EQ(contents(),
              QByteArray::fromStdString(Header + journalLine(first) + journalLine(second)));
    QFile file(actsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              std::string(ActsHeader) + "\n" + actsLines(first.start, acts));
    file.close();

    ASSERT_TRUE(QFile::remove(actsPath));
    ASSERT_TRUE(QDir().mkdir(actsPath));
    JournalWriter writer(path);
    QSignalSpy failed(&writer, &JournalWriter::failed);
    writer.add(second, acts);
    EXPECT_FALSE(writer.finish(QDeadlineTimer(QDeadlineTimer::Forever)));
    ASSERT_TRUE(failed.wait(10'000));
    EXPECT_EQ(failed.at(0).at(0).toString(), actsPath);
    EXPECT_TRUE(contents().endsWith(QByteArray::fromStdString(journalLine(second))));
}

TEST_F(JournalFile, TwoProgramsAppendingAtOnceLeaveEveryLineWhole)
{
    // Ended without its line end: each writer would mark it cut short, were the other not kept
    // out while it looks and writes.
    write(QByteArray::fromStdString(Header) + "2026-12-16T09:00:00+03:00,begin");
    constexpr int Lines = 200;
    pid_t writers[2];
    for (pid_t& writer : writers) {
        writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0; i < Lines; ++i)
                if (!appendToJournal(path, first))
                    ::_exit(1);
            ::_exit(0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const QByteArray text = contents();
    EXPECT_EQ(text.count(QByteArray(CutShortMark.data(), qsizetype(CutShortMark.size()))), 1);
    const JournalReading reading = readJournal(path, Today);
    EXPECT_EQ(reading.contents.entries.size(), std::size_t(2 * Lines));
    EXPECT_EQ(reading.contents.skippedLines, 1);
}

TEST_F(JournalFile, AJournalOfTheLargestSizeIsReadAndOneByteMoreIsNot)
{
    std::string text = Header + journalLine(first);
    text.resize(std::size_t(LargestJournal), '\n'); // blank lines up to the size
    write(QByteArray::fromStdString(text));
    const JournalReading largest = readJournal(path, Today);
    EXPECT_TRUE(largest.readable);
    EXPECT_EQ(largest.contents.entries, std::vector<JournalEntry>{first});
    write(QByteArray::fromStdString(text + "\n"));
    EXPECT_FALSE(readJournal(path, Today).readable);
}

TEST_F(JournalFile, WhatIsNoRegularFileIsNeitherWrittenNorWaitedFor)
{
    // A FIFO, with no reader: opening it must not wait for one.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_FALSE(appendToJournal(path, first));
    EXPECT_FALSE(readJournal(path, Today).readable);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(folder.path()).mkdir(JournalFileName));
    EXPECT_FALSE(appendToJournal(path, first));
    EXPECT_FALSE(readJournal(path, Today).readable);
    // A missing journal is an empty one, and a missing folder fails the append.
    const JournalReading none = readJournal(folder.filePath("none.csv"), Today);
    EXPECT_TRUE(none.readable);
    EXPECT_TRUE(none.contents.entries.empty());
    EXPECT_FALSE(appendToJournal(folder.filePath("no/journal.csv"), first));
}

TEST_F(JournalFile, AReadOnlyFolderOrFileFailsAndLosesNothingForAnOrdinaryUser)
{
    if (geteuid() == 0)
        GTEST_SKIP()
            << "permissions mean nothing to root; run again as nobody by unit.for_an_ordinary_user";
    ASSERT_TRUE(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(appendToJournal(path, first));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(appendToJournal(path, first));
    const QByteArray before = contents();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    EXPECT_FALSE(appendToJournal(path, second));
    EXPECT_EQ(contents(), before);
}

} // namespace

namespace {

TEST(JournalLine, KeepsTheSessionLengthAndTheEndAndReadsOlderLinesAsBefore)
{
    struct Row
    {
        const char* line;
        SessionLength length;
        std::optional<ExerciseEnd> end;
        const char* writtenBack; // nullptr: as read
        std::optional<int> radStart = std::nullopt;
        std::optional<int> radReached = std::nullopt;
    };
    const Row rows[] = {
        {"2026-12-16T07:30:05+03:00,beginner,7,7,63,9,1min,length\n",
         {SessionLength::Unit::Minutes, 1},
         ExerciseEnd::Length,
         nullptr},
        {"2026-12-16T07:30:05+03:00,experienced,13,5,26,2,2acts,length\n",
         {SessionLength::Unit::Acts, 2},
         ExerciseEnd::Length,
         nullptr},
        {"2026-12-16T07:30:05+03:00,beginner,10,7,12,1,,stop\n", {}, ExerciseEnd::Stop, nullptr},
        {"2026-12-16T07:30:05+03:00,beginner,10,7,1,0,,cue\n",
         {},
         ExerciseEnd::CueFailure,
         nullptr},
        {"2026-12-16T07:30:05+03:00,beginner,10,7,5,0,30acts,close\n",
         {SessionLength::Unit::Acts, 30},
         ExerciseEnd::Close,
         nullptr},
        // The RAD at the start, where the breath was lengthened from 8 to 10 seconds; one that
        // does not read as a RAD is taken for none, as on a line from before it was kept.
        {"2026-12-16T07:30:05+03:00,beginner,10,7,120,11,,stop,8\n",
         {},
         ExerciseEnd::Stop,
         nullptr,
         8},
        {"2026-12-16T07:30:05+03:00,beginner,10,7,120,11,,stop,86400\n",
         {},
         ExerciseEnd::Stop,
         "2026-12-16T07:30:05+03:00,beginner,10,7,120,11,,stop\n"},
        // The RAD reached, after the RAD at the start: 0 for an exercise of no whole act. Behind
        // a RAD at the start that does not read, it is not read either.
        {"2026-12-16T07:30:05+03:00,beginner,12,7,120,11,,stop,8,11\n",
         {},
         ExerciseEnd::Stop,
         nullptr,
         8,
         11},
        {"2026-12-16T07:30:05+03:00,beginner,12,7,5,0,,stop,12,0\n",
         {},
         ExerciseEnd::Stop,
         nullptr,
         12,
         0},
        {"2026-12-16T07:30:05+03:00,beginner,10,7,120,11,,stop,8,-1\n",
         {},
         ExerciseEnd::Stop,
         "2026-12-16T07:30:05+03:00,beginner,10,7,120,11,,stop,8\n",
         8},
        {"2026-12-16T07:30:05+03:00,beginner,10,7,120,11,,stop,x,9\n",
         {},
         ExerciseEnd::Stop,
         "2026-12-16T07:30:05+03:00,beginner,10,7,120,11,,stop\n"},
        // Behind an end that does not read as one, it is not read either: the line is written
        // back without both.
        {"2026-12-16T07:30:05+03:00,beginner,10,7,120,11,,paused,8\n",
         {},
         std::nullopt,
         "2026-12-16T07:30:05+03:00,beginner,10,7,120,11\n"},
        // Written before the journal kept them: read as always.
        {"2026-12-16T07:30:05+03:00,beginner,10,7,600,60\n", {}, std::nullopt, nullptr},
        // A length or an end that does not read as one is taken for none.
        {"2026-12-16T07:30:05+03:00,beginner,10,7,600,60,0min,length\n",
         {},
         std::nullopt,
         "2026-12-16T07:30:05+03:00,beginner,10,7,600,60\n"},
        {"2026-12-16T07:30:05+03:00,beginner,10,7,600,60,241min,length\n",
         {},
         std::nullopt,
         "2026-12-16T07:30:05+03:00,beginner,10,7,600,60\n"},
        {"2026-12-16T07:30:05+03:00,beginner,10,7,600,60,10min,paused\n",
         {},
         std::nullopt,
         "2026-12-16T07:30:05+03:00,beginner,10,7,600,60\n"},
    };
    for (const Row& row : rows) {
        const JournalContents read = parseJournal(row.line, Today);
        ASSERT_EQ(read.entries.size(), 1u) << row.line;
        EXPECT_EQ(read.entries[0].length, row.length) << row.line;
        EXPECT_EQ(read.entries[0].end, row.end) << row.line;
        EXPECT_EQ(read.entries[0].radStartSeconds, row.radStart) << row.line;
        EXPECT_EQ(read.entries[0].radReachedSeconds, row.radReached) << row.line;
        EXPECT_EQ(read.entries[0].radAtStart(), row.radStart.value_or(read.entries[0].radSeconds))
            << row.line;
        EXPECT_EQ(journalLine(read.entries[0]), row.writtenBack ? row.writtenBack : row.line);
    }
    EXPECT_EQ(JournalHeader, "start,mode,rad_seconds,period_seconds,duration_seconds,acts,length,"
                             "end,rad_start_seconds,rad_reached_seconds,programme,heart_rate,"
                             "swing,rmssd_ms,paused_seconds,note");
}

// The longest RAD ever is one at which a whole act was breathed, and the day it was first
// reached is the earliest, whatever the order of the lines.
TEST(JournalLine, AProgrammesNameIsWrittenAsCsvRequiresAndReadBackWhole)
{
    const std::string before = "2026-12-16T07:30:05+03:00,beginner,12,7,600,55,,stop,10,12";
    for (const char* name : {"Evening path", "Evening, long", "The \"long\" one", "Two\nlines",
                             "Две\r\nстроки", "\"", ",", "Утро"}) {
        JournalEntry entry = parseJournal(before + "\n", Today).entries.at(0);
        entry.programme = QString::fromUtf8(name);
        const std::string line = journalLine(entry);
        // The next line reads as its own, whatever the name held.
        const JournalContents read = parseJournal(line + before + "\n", Today);
        ASSERT_EQ(read.entries.size(), 2u) << line;
        EXPECT_EQ(read.entries[0], entry) << line;
        EXPECT_EQ(read.entries[1].programme, QString()) << line;
        EXPECT_EQ(read.skippedLines, 0) << line;
    }
    struct Row
    {
        std::string text;
        const char* programme; // nothing: the line is skipped
    };
    const Row rows[] = {
        {before + ",Plain", "Plain"},
        {before + ",\"Quoted, \"\"twice\"\"\"", "Quoted, \"twice\""},
        {before + ",Plain,a later column", "Plain"},
        {before + ",", ""},
        // A quote that never closes, or something after it, is no field: that line alone is
        // skipped.
        {before + ",\"Unclosed", nullptr},
        {before + ",\"Closed\"junk", nullptr},
        // Of a line without the RAD reached, a programme is not read: it was not written so.
        {"2026-12-16T07:30:05+03:00,beginner,12,7,600,55,,stop,10", ""},
    };
    for (const Row& row : rows) {
        const JournalContents read = parseJournal(row.text + "\n" + before + "\n", Today);
        ASSERT_EQ(read.entries.size(), row.programme ? 2u : 1u) << row.text;
        EXPECT_EQ(read.skippedLines, row.programme ? 0 : 1) << row.text;
        if (row.programme) {
            EXPECT_EQ(read.entries[0].programme, QString::fromUtf8(row.programme)) << row.text;
        }
    }
}

TEST(JournalLine, TheLongestRadIsOneBreathedWholeAndFirstReachedOnItsEarliestDay)
{
    struct Row
    {
        const char* what;
        std::string lines;
        // The longest RAD and the start of the exercise that first reached it; none if empty.
        int longest;
        const char* firstOn;
    };
    const Row rows[] = {
        {"a RAD set but never breathed to an act's end counts nothing",
         "2026-12-10T08:00:00+03:00,beginner,10,7,600,60,,stop,10,10\n"
         "2026-12-11T08:00:00+03:00,beginner,3600,7,40,0,,stop,3600,0\n",
         10, "2026-12-10T08:00:00+03:00"},
        {"a lengthened exercise stopped inside its first act at the new RAD counts the one before",
         "2026-12-11T08:00:00+03:00,beginner,13,7,40,3,,stop,10,12\n", 12,
         "2026-12-11T08:00:00+03:00"},
        {"an older line without the column: the longer of its RADs, if it has an act",
         "2026-12-11T08:00:00+03:00,beginner,13,7,40,3,,stop,10\n"
         "2026-12-12T08:00:00+03:00,beginner,20,7,10,0,,stop,20\n"
         "2026-12-12T09:00:00+03:00,beginner,30,7,10,0\n",
         13, "2026-12-11T08:00:00+03:00"},
        {"the earliest of two days, the later written first",
         "2026-12-13T08:00:00+03:00,beginner,25,7,100,4,,stop,25,25\n"
         "2026-12-09T08:00:00+03:00,beginner,25,7,100,4,,stop,25,25\n"
         "2026-12-11T08:00:00+03:00,beginner,20,7,100,5,,stop,20,20\n",
         25, "2026-12-09T08:00:00+03:00"},
        {"only exercises of no whole act: no longest RAD",
         "2026-12-13T08:00:00+03:00,beginner,25,7,10,0,,stop,25,0\n", 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Read whole, and read in two pieces as History reads a journal that grew.
        const JournalContents whole = parseJournal(row.lines, Today);
        JournalDigest digest(Today);
        const std::size_t half = row.lines.find('\n') + 1;
        digest.add(std::string_view(row.lines).substr(0, half));
        digest.add(std::string_view(row.lines).substr(half));
        for (const JournalContents& contents : {whole, digest.contents()}) {
            if (!row.firstOn) {
                EXPECT_FALSE(contents.longestRad);
                continue;
            }
            ASSERT_TRUE(contents.longestRad);
            EXPECT_EQ(contents.longestRad->longestRad(), row.longest);
            EXPECT_EQ(contents.longestRad->start, at(row.firstOn));
        }
    }
}

TEST(SessionLengthOf, StoredValuesOutOfRangeMeanOff)
{
    EXPECT_EQ(SessionLength::of(1, 1), (SessionLength{SessionLength::Unit::Minutes, 1}));
    EXPECT_EQ(SessionLength::of(1, 240), (SessionLength{SessionLength::Unit::Minutes, 240}));
    EXPECT_EQ(SessionLength::of(2, 9999), (SessionLength{SessionLength::Unit::Acts, 9999}));
    for (const auto& [unit, amount] :
         {std::pair{1, 0}, {1, 241}, {2, 0}, {2, 10000}, {3, 5}, {0, 10}, {-1, 10}})
        EXPECT_TRUE(SessionLength::of(unit, amount).isOff()) << unit << " " << amount;
}

} // namespace

// What the heart did follows the programme's field, to a tenth, only where a strap told it; a
// line without it reads as before, and one of values that are no tenths reads as none of them.
TEST(JournalLine, KeepsTheHeartsMeansAfterTheProgrammeWhereAStrapToldThem)
{
    const std::string before = "2026-12-16T07:30:05+03:00,beginner,12,7,600,55,,stop,10,12";
    struct Row
    {
        std::string line;
        HeartFacts heart;
        QString programme;
        // Where it is written back otherwise.
        std::optional<std::string> writtenBack;
    };
    const Row rows[] = {
        {before + "\n", {}, {}, {}},
        {before + ",,64.2,9.5,48.1\n", {64.2, 9.5, 48.1}, {}, {}},
        {before + ",\"Evening, path\",64.2,9.5,\n", {64.2, 9.5, {}}, "Evening, path", {}},
        {before + ",,64,,\n", {64, {}, {}}, {}, before + ",,64.0,,\n"},
        // None of them a tenth: none, and the line is as it would be without them.
        {before + ",,-1.0,9.55,x,more\n", {}, {}, before + "\n"},
        {before + ",,10000.0,1e3,,\n", {}, {}, before + "\n"},
    };
    for (const Row& row : rows) {
        const JournalContents read = parseJournal(row.line, Today);
        ASSERT_EQ(read.entries.size(), 1u) << row.line;
        EXPECT_EQ(read.entries[0].heart, row.heart) << row.line;
        EXPECT_EQ(read.entries[0].programme, row.programme) << row.line;
        EXPECT_EQ(journalLine(read.entries[0]), row.writtenBack.value_or(row.line)) << row.line;
    }
}

// The pause and the note follow the heart's fields, each only where there is one: a line without
// them is as it always was; a note is quoted as CSV needs; a pause that is no number is none; a
// line may end after any of them.
TEST(JournalLine, KeepsThePauseAndTheNoteAfterTheHeart)
{
    const std::string before = "2026-12-16T07:30:05+03:00,beginner,12,7,600,55,,stop,10,12";
    struct Row
    {
        std::string line;
        long long paused;
        QString note;
        HeartFacts heart;
        std::optional<std::string> writtenBack;
    };
    const Row rows[] = {
        {before + ",,,,,95\n", 95, {}, {}, {}},
        {before + ",,,,,,Calm\n", 0, "Calm", {}, {}},
        {before + ",,64.2,9.5,48.1,30,\"Calm, \"\"warm\"\"\"\n",
         30,
         "Calm, \"warm\"",
         {64.2, 9.5, 48.1},
         {}},
        {before + ",,,,,x,Calm,later\n", 0, "Calm", {}, before + ",,,,,,Calm\n"},
        {before + ",,,,,-5\n", 0, {}, {}, before + "\n"},
        {before + ",,,,,0,\n", 0, {}, {}, before + "\n"},
        // A note whose quote never closes is none; the exercise stays.
        {before + ",,,,,7,\"Calm\n", 7, {}, {}, before + ",,,,,7\n"},
    };
    for (const Row& row : rows) {
        const JournalContents read = parseJournal(row.line, Today);
        ASSERT_EQ(read.entries.size(), 1u) << row.line;
        EXPECT_EQ(read.entries[0].pausedSeconds, row.paused) << row.line;
        EXPECT_EQ(read.entries[0].note, row.note) << row.line;
        EXPECT_EQ(read.entries[0].heart, row.heart) << row.line;
        EXPECT_EQ(journalLine(read.entries[0]), row.writtenBack.value_or(row.line)) << row.line;
    }
}

// A note rewrites only the end of the journal's last line, where that line is still the
// exercise's: after another line, or with the file gone, nothing changes.
TEST(JournalNote, AmendsOnlyTheLastLineOfItsExercise)
{
    QTemporaryDir folder;
    const QString path = journalPathIn(folder.path());
    JournalEntry entry;
    entry.start = *parseJournalTime("2026-12-16T07:30:05+03:00");
    entry.radSeconds = 10;
    entry.periodSeconds = 7;
    entry.durationSeconds = 60;
    entry.actsCompleted = 6;
    entry.end = ExerciseEnd::Stop;
    entry.radStartSeconds = 10;
    entry.radReachedSeconds = 10;
    ASSERT_TRUE(appendToJournal(path, entry));
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    const std::string header = std::string(JournalHeader) + "\n";
    JournalEntry noted = entry;
    noted.note = "Calm, slow";
    EXPECT_EQ(amendLastLine(path, entry, noted), Amending::Done);
    EXPECT_EQ(bytes(), header + journalLine(noted));
    JournalEntry again = entry;
    again.note = "Calm";
    EXPECT_EQ(amendLastLine(path, noted, again), Amending::Done);
    EXPECT_EQ(bytes(), header + journalLine(again));
    EXPECT_EQ(amendLastLine(path, noted, entry), Amending::NotLast) << "not the line it holds";
    {
        // On a full disk the longer note does not go in, and the line is as it was.
        const std::string before = bytes();
        const FileSizeLimit full(rlim_t(before.size()));
        JournalEntry longer = entry;
        longer.note = "Calm, slow, and warm hands";
        EXPECT_EQ(amendLastLine(path, again, longer), Amending::Failed);
        EXPECT_EQ(bytes(), before);
    }

    JournalEntry later = entry;
    later.start = later.start.addSecs(3600);
    ASSERT_TRUE(appendToJournal(path, later));
    const std::string both = bytes();
    EXPECT_EQ(amendLastLine(path, again, noted), Amending::NotLast);
    EXPECT_EQ(bytes(), both);
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(amendLastLine(path, later, noted), Amending::Failed);
}

TEST(ActsFile, EachActsHeartReadsBackAsWrittenAndWhatIsNoActIsSkipped)
{
    const QDateTime start = *parseJournalTime("2026-12-16T07:30:05+03:00");
    const std::vector<ActHeart> acts{{10, 58.2, 67.9}, {11, 57, 70.45}};
    const std::string lines = actsLines(start, acts);
    EXPECT_EQ(lines, "2026-12-16T07:30:05+03:00,1,10,58.2,67.9,9.7\n"
                     "2026-12-16T07:30:05+03:00,2,11,57.0,70.5,13.5\n");
    const std::string file = std::string(ActsHeader) + "\n" + lines +
                             "2026-12-16T07:30:05+03:00,3,11,70.0,60.0,-10.0\n"
                             "2026-12-16T07:30:05+03:00,0,11,60.0,70.0,10.0\n"
                             "2026-12-16T07:30:05+03:00,4,11,60.0\n"
                             "2026-12-16T07:30:05+03:00,5,11,60.0,61.0,1.0";
    const std::vector<ActLine> read = parseActs(file);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (ActLine{start, 1, {10, 58.2, 67.9}}));
    EXPECT_EQ(read[1], (ActLine{start, 2, {11, 57, 70.5}}));
}
