// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QScatterSeries>
#include <QTableView>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "../common/builtprogram.h"
#include "../common/filesizelimit.h"
#include "app/modulefiles.h"
#include "core/colors.h"
#include "core/exception.h"
#include "journal/exerciserecorder.h"
#include "journal/actsformat.h"
#include "journal/historyloader.h"
#include "journal/historywindow.h"
#include "journal/journalfile.h"
#include "journal/journalwriter.h"
#include "texts/texttable.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"

namespace {

// The tests here work the window's own controls and then read the journal file back, or write a
// journal first and look at what History makes of it. The window does not wait for its lines to
// reach the disk, so anything that reads the file or the messages after an exercise must call
// journalWritten first; journalBytes and logged do so themselves.
class Journal : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The texts compared below are English unless a test sets another language, and a restart
        // needs the language set again where texts matter.
        window->SetLanguage(EnglishBase);
    }

    QString journalPath() const { return programFolder.filePath(JournalFileName); }
    QByteArray journalBytes()
    {
        // Without this wait the file could be read before the last line is in it. A journal that
        // cannot be opened comes back empty, the same as one of no bytes.
        journalWritten();
        QFile file(journalPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::vector<JournalEntry> logged()
    {
        journalWritten();
        const JournalReading reading = readJournal(journalPath(), QDate::currentDate());
        // Checked at every reading, so a test that uses this helper also proves that what the
        // program wrote can be read back without a skipped line.
        EXPECT_TRUE(reading.readable);
        EXPECT_EQ(reading.contents.skippedLines, 0);
        return reading.contents.entries;
    }
    // Replaces the whole journal, since WriteOnly truncates. The file is closed when the function
    // returns, so the bytes are there before the window looks.
    void writeJournal(const QByteArray& bytes) const
    {
        QFile file(journalPath());
        // An ASSERT leaves this helper alone; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Begin, `seconds` ticks, Stop.
    void exercise(int seconds)
    {
        // The same control begins and stops, so this must be called while no exercise is running.
        // With 0 seconds it begins and stops without a tick.
        startOrStop();
        tick(seconds);
        startOrStop();
    }
    // User, History; `whileOpen` sees the window, which is then closed.
    void openHistory(const std::function<void(QDialog*)>& whileOpen)
    {
        bool seen = false;
        // Queued before the menu item is triggered, because trigger does not return until the
        // modal window is closed; the lambda runs inside that window's event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "HistoryWindow")
                return;
            seen = true;
            // An ASSERT that fails in whileOpen returns from that lambda alone, so the reject
            // below still closes the window and the test does not hang.
            whileOpen(dialog);
            dialog->reject();
        });
        window->HistoryItem->trigger();
        EXPECT_TRUE(seen) << "no modal History window came up";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(Journal, StopWritesOneLineOfTheExerciseAsItWent)
{
    struct Row
    {
        bool experienced;
        int rad;
        int period;
        int seconds;
        long long acts;
    };
    // An act lasts one RAD, so the acts are the whole RADs in the duration: 25 / 10 and 185 / 90
    // both give 2, and 9 / 10 gives 0. In Beginner the period is not set here and is expected to
    // be 7, also after the Experienced row has used 20.
    const Row rows[] = {
        {false, 10, 7, 25, 2},  // the acts ending at seconds 10 and 20
        {false, 10, 7, 30, 3},  // the third ends on the last second
        {false, 10, 7, 9, 0},   // none yet
        {true, 90, 20, 185, 2}, // Experienced, with its own period
        {false, 3, 7, 1, 0},    // the shortest that is journalled
    };
    std::vector<JournalEntry> expected;
    for (const Row& row : rows) {
        if (row.experienced)
            window->ProfiItem->trigger();
        else
            window->BeginnerItem->trigger();
        userSets(window->PDAPicker, row.rad);
        if (row.experienced)
            userSets(window->Period, row.period);
        // One second of room below, for a start kept in whole seconds: an exercise begun at
        // 12:00:05.700 may read back as 12:00:05, which is before the moment taken here.
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
        exercise(row.seconds);
        const QDateTime after = QDateTime::currentDateTime();
        const std::vector<JournalEntry> entries = logged();
        ASSERT_EQ(entries.size(), expected.size() + 1) << "exactly one line per exercise";
        const JournalEntry& entry = entries.back();
        EXPECT_EQ(entry.mode, row.experienced ? PracticeMode::Experienced : PracticeMode::Beginner);
        EXPECT_EQ(entry.radSeconds, row.rad);
        EXPECT_EQ(entry.periodSeconds, row.period);
        EXPECT_EQ(entry.durationSeconds, row.seconds);
        EXPECT_EQ(entry.actsCompleted, row.acts);
        EXPECT_TRUE(before <= entry.start && entry.start <= after)
            << qPrintable(entry.start.toString());
        // QDateTime compares instants, so the range above would also hold for a start written with
        // a wrong offset; the offset needs its own check.
        EXPECT_EQ(entry.start.offsetFromUtc(), before.offsetFromUtc());
        // Kept as it was read, so that the comparison after the loop shows whether a later append
        // changed an earlier line.
        expected.push_back(entry);
    }
    EXPECT_EQ(logged(), expected); // earlier lines stay as they were
    EXPECT_TRUE(journalBytes().startsWith(QByteArray(JournalHeader.data()) + "\n"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Journal, AnExerciseOfLessThanASecondIsNotJournalled)
{
    // No tick has come between Begin and Stop. Not even a journal with just its header may be left
    // behind.
    exercise(0);
    EXPECT_FALSE(QFile::exists(journalPath()));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Journal, ACueFailureAndAClosingWindowEndAnExerciseAndJournalItToo)
{
    userSets(window->PDAPicker, 10);
    window->SoundsItem->setChecked(true);
    startOrStop();
    // Twelve good seconds and the one whose cue fails make 13, and that last second counts. With a
    // RAD of 10 one act has ended, at second 10; the next would end at 20.
    tick(12);
    player.fail = true;
    tick();
    // The Tag is 0 while no exercise runs: the failing cue has stopped this one without the button
    // being pressed.
    ASSERT_EQ(window->StartButton->Tag, 0);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged().back().durationSeconds, 13);
    EXPECT_EQ(logged().back().actsCompleted, 1);

    player.fail = false;
    startOrStop();
    tick(4);
    window->show();
    // Closing with an exercise running must end it first and journal its 4 seconds.
    ASSERT_TRUE(window->close());
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_EQ(logged().back().durationSeconds, 4);
    // A window closed while stopped adds nothing.
    restart();
    window->show();
    ASSERT_TRUE(window->close());
    EXPECT_EQ(logged().size(), 2u);
    ASSERT_EQ(messages.size(), 1u); // the cue's
}

TEST_F(Journal, AFailedAppendIsToldOnceLosesNoEarlierLineAndTheWindowGoesOn)
{
    // Weeks of practice, more than timer.ini needs: the limit below leaves the settings
    // writable and the journal full.
    for (int day = 0; day < 40; ++day)
        exercise(5);
    const QByteArray before = journalBytes();
    // The limit below is the journal's present size, so the journal must have outgrown every other
    // file the program still has to write.
    ASSERT_GT(before.size(), 1000);
    const QString failure = "Unable to write to " + journalPath() + ".";
    {
        // With the limit at the present size any further byte fails, while shorter files can still
        // be written. The limit holds to the end of this block.
        const FileSizeLimit full(rlim_t(before.size()));
        // A cue fails as the journal does: the cue's box first, then the journal's.
        window->SoundsItem->setChecked(true);
        player.fail = true;
        startOrStop();
        tick();
        // The failure is known only once the writer has tried, so the messages are counted after
        // waiting for it.
        journalWritten();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].text, QString::fromUtf8("Ошибка воспроизведения звука."));
        EXPECT_EQ(messages[1].caption, "Zelvan");
        EXPECT_EQ(messages[1].text, failure);
        // Once per run: later failures, at Stop or at close, are silent.
        player.fail = false;
        // One more whole exercise and one ended by the close both fail to be journalled, yet the
        // count of messages stays at the two from before.
        exercise(3);
        startOrStop();
        tick(2);
        window->show();
        EXPECT_TRUE(window->close());
        EXPECT_EQ(messages.size(), 2u);
    }
    // Compared byte for byte, so that a line cut off halfway by the limit would be noticed as
    // well.
    EXPECT_EQ(journalBytes(), before);

    // At close, a program that cannot journal says so before it ends, on standard error: the
    // window is gone, and at a logout nobody is there to answer a box.
    restart();
    {
        // The restart begins a new run, in which a failure has not been told yet. The count of
        // boxes still stays at 2, because this one goes to standard error.
        const FileSizeLimit full(rlim_t(before.size()));
        startOrStop();
        tick(2);
        window->show();
        // Capturing starts just before the close and is read right after it, so the text compared
        // is what the close itself wrote.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(window->close());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Zelvan: " + failure.toStdString() + "\n");
    }
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(journalBytes(), before);
}

TEST_F(Journal, AReadOnlyJournalInAReadOnlyFolderIsToldOnceAndLosesNothingForAnOrdinaryUser)
{
    // The kernel lets root write in spite of the permission bits set below, so nothing would fail
    // and the test would prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions mean nothing to root; run again as nobody by "
                        "window.for_an_ordinary_user";
    exercise(5);
    const QByteArray before = journalBytes();
    ASSERT_FALSE(before.isEmpty());
    // The execute bit lets the folder be entered and the journal in it be found; without the write
    // bit no file can be created or replaced there.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    // The file and its folder are both closed to writing, which rules out appending as well as
    // putting a new file in the journal's place.
    ASSERT_TRUE(QFile::setPermissions(journalPath(), QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(programFolder.path(), readOnly));
    // Two whole exercises fail to be journalled and a third begins; one message is expected for
    // them together.
    exercise(3);
    exercise(2);
    startOrStop();
    tick();
    journalWritten();
    EXPECT_TRUE(window->StartButton->Tag != 0); // the next exercise goes on
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Unable to write to " + journalPath() + ".");
    EXPECT_EQ(journalBytes(), before);
    // Gives the write bit back, without which the temporary folder could not be emptied when the
    // test ends.
    ASSERT_TRUE(QFile::setPermissions(programFolder.path(), readOnly | QFileDevice::WriteOwner));
}

TEST_F(Journal, AnotherProgramsLongAppendHoldsNeitherTheWindowNorTheLine)
{
    exercise(2);
    const QByteArray before = journalBytes();
    // Another program appending on a busy disk, inside its fsync for seconds.
    const int held = ::open(QFile::encodeName(journalPath()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // A flock lock belongs to the open file, not to the process, so the lock taken here stands in
    // the way of the program's own opening of the journal although both are in one process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    exercise(3);
    // The window goes on at once: the next exercise begins and ticks.
    startOrStop();
    tick(2);
    EXPECT_EQ(window->CycleShower->text(), "0:00:02");
    // The window's writer is asked directly, since journalWritten would wait for a line that
    // cannot be written while the lock is held.
    auto* writer = window->findChild<JournalWriter*>();
    ASSERT_NE(writer, nullptr);
    // False after a second and a half means that the line is still waiting. It must be neither
    // written past the lock nor given up.
    EXPECT_FALSE(writer->written(QDeadlineTimer(1500))) << "the line did not wait for the lock";
    QFile journal(journalPath());
    // Reading is possible in spite of the lock, because flock is advisory and this reader does not
    // ask for it.
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_EQ(journal.readAll(), before);
    ::flock(held, LOCK_UN);
    // With the lock let go the waiting line goes in by itself; no further exercise or Stop is
    // needed to set it off, and the wait is not told as a failure.
    journalWritten();
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_EQ(logged()[1].durationSeconds, 3);

    // Closed while the other program still holds it: the close waits for it, and the line of
    // the exercise the close ended goes in too.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The lock has to be let go from another thread: this one is inside close, which waits for the
    // journal, and could not reach an unlock of its own.
    std::thread letGo([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::flock(held, LOCK_UN);
    });
    window->show();
    EXPECT_TRUE(window->close());
    // Joined before the descriptor is closed, so that the thread does not unlock one that is no
    // longer open.
    letGo.join();
    ::close(held);
    EXPECT_TRUE(messages.empty());
    const std::vector<JournalEntry> entries = logged();
    ASSERT_EQ(entries.size(), 3u);
    // The third entry is the exercise begun after the first lock was taken: its two ticks are its
    // duration, and the close is kept as its end.
    EXPECT_EQ(entries[2].end, ExerciseEnd::Close);
    EXPECT_EQ(entries[2].durationSeconds, 2);
}

TEST_F(Journal, TheJournalLiesBesideTheSettingsWhereverTheyAre)
{
    QTemporaryDir home;
    settingsFolder = home.filePath("config/zelvan"); // not there before the first exercise
    // The folder is read when the window is made, so a restart must follow the change.
    restart();
    exercise(2);
    journalWritten();
    // Read by its full path, because journalPath still names the fixture's usual folder, where
    // nothing may have been written.
    const JournalReading reading =
        readJournal(home.filePath("config/zelvan/journal.csv"), QDate::currentDate());
    ASSERT_EQ(reading.contents.entries.size(), 1u);
    EXPECT_FALSE(QFile::exists(journalPath()));
    // History must look in the same place as the writer, or it would come up empty here.
    openHistory([](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QTableView*>("Exercises")->model()->rowCount(), 1);
    });
}

// Navy bars counted along a line just above the bottom of the plot, as painted.
int barsPainted(HistoryWindow* history)
{
    QChartView* view = history->ChartView;
    const QRectF plot = view->chart()->plotArea();
    const QImage image = view->grab().toImage();
    // The plot area is in the scene's coordinates and the grabbed image in the view's, so both
    // ends of the line are mapped. Two pixels above the bottom the line still crosses a low bar.
    const QPoint from = view->mapFromScene(QPointF(plot.left(), plot.bottom() - 2));
    const QPoint to = view->mapFromScene(QPointF(plot.right(), plot.bottom() - 2));
    int bars = 0;
    bool inBar = false;
    for (int x = from.x(); x <= to.x(); ++x) {
        const bool navy = (image.pixel(x, from.y()) & RGB_MASK) == (Colors::Navy & RGB_MASK);
        // A bar is counted at its first navy pixel after another colour, so its width does not
        // matter. Two bars that touch would count as one.
        bars += navy && !inBar;
        inBar = navy;
    }
    return bars;
}

QStringList rowTexts(const QAbstractItemModel* table, int row)
{
    // index().data() without a role gives the text displayed, so the tests compare what the user
    // reads and not a value used for sorting.
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->index(row, column).data().toString();
    return texts;
}

QStringList headerTexts(const QAbstractItemModel* table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->headerData(column, Qt::Horizontal).toString();
    return texts;
}

TEST_F(Journal, ThreeExercisesOnTwoDaysShowAsTwoBarsAndThreeRowsInEitherLanguage)
{
    const QDate today = QDate::currentDate();
    // A fixed time yesterday, so its row can be compared as plain text; today's starts are
    // whatever the clock says and are read back from the journal.
    const QDateTime yesterday(today.addDays(-1), QTime(21, 15, 40));
    // The fields for how the exercise ended and for its RADs are left empty, and the row is
    // expected to show an empty End for it.
    writeJournal(QByteArray::fromStdString(
        std::string(JournalHeader) + "\n" +
        journalLine({{yesterday.toOffsetFromUtc(yesterday.offsetFromUtc()),
                      PracticeMode::Experienced,
                      90,
                      20,
                      1200,
                      13,
                      {},
                      {}},
                     {},
                     {},
                     {}})));
    userSets(window->PDAPicker, 10);
    exercise(60);
    exercise(30);
    // The note is given after Stop and must go to the exercise just finished, the newest row. Its
    // comma would split the line if the journal did not guard it.
    window->findChild<ExerciseRecorder*>()->note("Calm, slow");
    // When today's two began, as the journal has them.
    const std::vector<JournalEntry> entries = logged();
    ASSERT_EQ(entries.size(), 3u);
    const QString first = entries[1].start.time().toString("h:mm:ss");
    const QString second = entries[2].start.time().toString("h:mm:ss");

    // The second round changes nothing but the language, so the same journal has to give the same
    // numbers under other words.
    for (const int base : {EnglishBase, RussianBase}) {
        window->SetLanguage(base);
        const bool english = base == EnglishBase;
        // Days as the language writes them: "18 Nov 2026" and "18.11.2026".
        const QLocale language(english ? QLocale::English : QLocale::Russian);
        const auto dateOf = [&](QDate day) {
            return language.toString(day, english ? "d MMM yyyy" : "dd.MM.yyyy");
        };
        openHistory([&](QDialog* dialog) {
            // The cast is sound because openHistory has compared the object name before calling
            // this.
            auto* history = static_cast<HistoryWindow*>(dialog);
            EXPECT_EQ(history->windowTitle(),
                      english ? "Practice history" : QString::fromUtf8("История занятий"));
            ASSERT_EQ(history->Minutes->count(), 30);
            // The bars run from the oldest day at 0 to today at 29, so yesterday is 28 and the 28
            // before it must be empty.
            for (int day = 0; day < 28; ++day)
                EXPECT_EQ(history->Minutes->at(day), 0) << day;
            EXPECT_EQ(history->Minutes->at(28), 20.0); // yesterday
            // Two exercises share this bar: 60 and 30 seconds make 1.5 minutes. With yesterday's
            // 1200 seconds, 20 minutes, that is the 21.5 of the spoken description.
            EXPECT_EQ(history->Minutes->at(29), 1.5);  // today, at the right
            EXPECT_EQ(barsPainted(history), 2);
            // What a screen reader says of the chart: 21.5 minutes on 2 of the 30 days.
            QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(history->ChartView);
            EXPECT_EQ(chart->text(QAccessible::Name),
                      english ? "Minutes of practice per day, last 30 days"
                              : QString::fromUtf8("Минуты занятий по дням за последние 30 дней"));
            EXPECT_EQ(chart->text(QAccessible::Description),
                      english ? "21.5 minutes of practice in the last 30 days, on 2 of them"
                              : QString::fromUtf8("Минут занятий за последние 30 дней: 21,5, "
                                                  "дней с занятиями: 2"));
            // A mark every seventh day back from today's, at the right.
            auto* days = qobject_cast<QCategoryAxis*>(
                history->ChartView->chart()->axes(Qt::Horizontal).value(0));
            ASSERT_NE(days, nullptr);
            QStringList marks;
            // Counts back 28, 21, 14, 7 and 0 days, which makes five marks with today's as the
            // last. Counting from the left instead would leave today without one.
            for (int back = 28; back >= 0; back -= 7)
                marks << language.toString(today.addDays(-back), english ? "d MMM" : "dd.MM");
            EXPECT_EQ(days->categoriesLabels(), marks);
            // The first of 30 days is 29 days back, as today is one of them.
            EXPECT_EQ(days->titleText(),
                      dateOf(today.addDays(-29)) + QString::fromUtf8(" – ") + dateOf(today));
            // The tallest bar stands whole under the top of the minutes axis.
            const auto* minutes =
                qobject_cast<QValueAxis*>(history->ChartView->chart()->axes(Qt::Vertical).value(0));
            ASSERT_NE(minutes, nullptr);
            EXPECT_GE(minutes->max(), 20.0);
            // A note appears when the journal is missing, unreadable or has skipped lines; none of
            // these holds here.
            EXPECT_FALSE(history->Note->isVisible());

            const QAbstractItemModel* table = history->Exercises->model();
            EXPECT_EQ(headerTexts(table),
                      english ? QStringList({"Date", "Time", "Mode", "RAD", "Period", "Duration",
                                             "Acts", "Length", "End", "Programme", "Note"})
                              : QString::fromUtf8("Дата|Время|Режим|ПДА|Период|"
                                                  "Длительность|Акты|Длина|Конец|Программа|"
                                                  "Заметка")
                                    .split(u'|'));
            ASSERT_EQ(table->rowCount(), 3);
            const QString beginner = english ? "Beginner" : QString::fromUtf8("Новичок");
            const QString experienced = english ? "Experienced" : QString::fromUtf8("Опытный");
            const QString stop = english ? "Stop" : QString::fromUtf8("Стоп");
            const QString date = dateOf(today);
            // The second exercise of today comes first, as the newest. Its 30 seconds at RAD 10
            // are 3 acts, and the 60 seconds of the row below are 6.
            EXPECT_EQ(rowTexts(table, 0),
                      QStringList({date, second, beginner, "0:00:10", "0:00:07", "0:00:30", "3", "",
                                   stop, "", "Calm, slow"}));
            EXPECT_EQ(rowTexts(table, 1), QStringList({date, first, beginner, "0:00:10", "0:00:07",
                                                       "0:01:00", "6", "", stop, "", ""}));
            // A line written before the journal kept how an exercise ended says nothing of it.
            EXPECT_EQ(rowTexts(table, 2),
                      QStringList({dateOf(today.addDays(-1)), "21:15:40", experienced, "0:01:30",
                                   "0:00:20", "0:20:00", "13", "", "", "", ""}));
        });
    }
}

// The chart shows the last 30 days, or 90, or a year, as chosen; the list lists every exercise
// whatever the chart shows, and nothing is read again.
TEST_F(Journal, TheChartShowsThirtyOrNinetyDaysOrAYear)
{
    const QDate today = QDate::currentDate();
    std::string text = std::string(JournalHeader) + "\n";
    for (const auto& [daysAgo, seconds] : {std::pair{200, 1200}, std::pair{60, 600}}) {
        const QDateTime start(today.addDays(-daysAgo), QTime(8, 0));
        text += journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                              PracticeMode::Beginner,
                              10,
                              7,
                              seconds,
                              60,
                              {},
                              {}},
                             {},
                             {},
                             {}});
    }
    writeJournal(QByteArray::fromStdString(text));
    openHistory([&](QDialog* dialog) {
        auto* history = static_cast<HistoryWindow*>(dialog);
        EXPECT_EQ(history->Range->currentText(), "30");
        EXPECT_EQ(history->Minutes->count(), 30);
        EXPECT_EQ(history->Exercises->model()->rowCount(), 2);
        const struct
        {
            // A day's bar is the number of days, less 1, less how long ago it was: 89 - 60 = 29
            // and 364 - 60 = 304, and 364 - 200 = 164. Within 90 days the one 200 days ago has no
            // bar, which -1 stands for. 600 and 1200 seconds are 10 and 20 minutes, so the totals
            // are 10 and 30.
            int index, days, dayOf60, dayOf200, practised;
            double total;
        } rows[] = {{1, 90, 29, -1, 1, 10}, {2, 365, 304, 164, 2, 30}};
        for (const auto& row : rows) {
            // Index 0 is the 30 days shown at first, in which neither exercise falls; 1 and 2
            // widen the chart in the window already open.
            history->Range->setCurrentIndex(row.index);
            ASSERT_EQ(history->Minutes->count(), row.days);
            EXPECT_EQ(history->Minutes->at(row.dayOf60), 10.0);
            if (row.dayOf200 >= 0) {
                EXPECT_EQ(history->Minutes->at(row.dayOf200), 20.0);
            }
            EXPECT_EQ(history->ChartView->chart()->title(),
                      QString("Minutes of practice per day, last %1 days").arg(row.days));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(history->ChartView)
                          ->text(QAccessible::Description),
                      QString("%1 minutes of practice in the last %2 days, on %3 of them")
                          .arg(row.total)
                          .arg(row.days)
                          .arg(row.practised));
            // With 365 bars in the plot each is very narrow, yet both practised days must still be
            // painted.
            EXPECT_EQ(barsPainted(history), row.practised);
            // The list is not cut to the range: it has both exercises even when the chart shows
            // one.
            EXPECT_EQ(history->Exercises->model()->rowCount(), 2);
        }
    });
}

// History shows the exercises of one programme, of none, or all: the bars, the points of the
// longest RAD, the longest RAD ever and the list follow the choice. Without a programme in the
// journal there is no choice to make.
TEST_F(Journal, HistoryShowsOneProgrammeOrAll)
{
    const QDate today = QDate::currentDate();
    std::string text = std::string(JournalHeader) + "\n";
    const struct
    {
        // Two exercises share the day before yesterday, one in each programme, so that the choice
        // decides which of them counts there. The comma in one name checks that it survives the
        // journal's commas.
        int daysAgo, rad;
        const char* programme;
    } exercises[] = {{3, 12, "Path, long"}, {2, 14, "Path, long"}, {2, 30, "Other"}, {1, 20, ""}};
    for (const auto& e : exercises) {
        const QDateTime start(today.addDays(-e.daysAgo), QTime(8, 0));
        text += journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                              PracticeMode::Beginner,
                              e.rad,
                              7,
                              600,
                              20,
                              {},
                              QString::fromUtf8(e.programme)},
                             ExerciseEnd::Stop,
                             e.rad,
                             e.rad});
    }
    writeJournal(QByteArray::fromStdString(text));
    openHistory([&](QDialog* dialog) {
        auto* history = static_cast<HistoryWindow*>(dialog);
        EXPECT_TRUE(history->Programme->isVisibleTo(history));
        QStringList choices;
        for (int i = 0; i < history->Programme->count(); ++i)
            choices << history->Programme->itemText(i);
        // All and None come first and the programmes' names after them in order, not as they first
        // occur in the journal, where the longer name leads.
        EXPECT_EQ(choices, (QStringList{"All", "None", "Other", "Path, long"}));
        const struct
        {
            // Each row is a choice with the exercises listed, the days that get a point and the
            // longest RAD. Path, long has RADs 12 and 14 on two days. All has four exercises but
            // three points, since two of them fall on one day.
            int index, rows, points;
            const char* longest;
        } rows[] = {
            {3, 2, 2, "0:00:14"}, {2, 1, 1, "0:00:30"}, {1, 1, 1, "0:00:20"}, {0, 4, 3, "0:00:30"}};
        for (const auto& row : rows) {
            history->Programme->setCurrentIndex(row.index);
            EXPECT_EQ(history->Exercises->model()->rowCount(), row.rows) << row.index;
            EXPECT_EQ(history->LongestRads->points().size(), row.points) << row.index;
            EXPECT_TRUE(history->LongestRad->text().contains(row.longest))
                << history->LongestRad->text().toStdString();
        }
        // The chart's range stays as chosen.
        history->Range->setCurrentIndex(1);
        // The programme is chosen after the range, and the chart must stay at 90 days rather than
        // go back to 30.
        history->Programme->setCurrentIndex(3);
        EXPECT_EQ(history->Minutes->count(), 90);
        // Two days ago is bar 87. Path, long alone gives 10 minutes there; with the other
        // programme counted in it would be 20.
        EXPECT_EQ(history->Minutes->at(89 - 2), 10.0);
    });
    // A header without exercises replaces the longer journal, and the next opening must drop the
    // programmes it showed before.
    writeJournal(QByteArray::fromStdString(std::string(JournalHeader) + "\n"));
    openHistory([&](QDialog* dialog) {
        EXPECT_FALSE(static_cast<HistoryWindow*>(dialog)->Programme->isVisibleTo(dialog));
    });
}

// The list's times read as the window's: here a 12-hour clock, as the locale writes it.
// The longest RAD is dated by the day it was first reached, for all and for one programme, when
// the later day's line was written first (another copy of the program, or a clock set back).
TEST_F(Journal, TheLongestRadIsDatedByItsEarliestDayWhateverTheOrderOfTheLines)
{
    const QDate today = QDate::currentDate();
    std::string text = std::string(JournalHeader) + "\n";
    // The day before today is written first and the one five days ago second, both with RAD 25.
    // Taking the first line that reaches the longest RAD would give the wrong date.
    for (const int daysAgo : {1, 5}) {
        const QDateTime start(today.addDays(-daysAgo), QTime(8, 0));
        text += journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                              PracticeMode::Beginner,
                              25,
                              7,
                              600,
                              20,
                              {},
                              "Path"},
                             ExerciseEnd::Stop,
                             25,
                             25});
    }
    writeJournal(QByteArray::fromStdString(text));
    const QString earliest = QLocale(QLocale::English).toString(today.addDays(-5), "d MMM yyyy");
    openHistory([&](QDialog* dialog) {
        auto* history = static_cast<HistoryWindow*>(dialog);
        for (const int choice : {0, 2}) {
            history->Programme->setCurrentIndex(choice);
            EXPECT_TRUE(history->LongestRad->text().contains(earliest))
                << choice << " " << history->LongestRad->text().toStdString();
        }
    });
}

// A name of any length (a journal written by hand may hold one of thousands of characters) is
// shown cut short with its whole in a tooltip, and History keeps its size.
TEST_F(Journal, AProgrammesLongNameLeavesHistoryItsSize)
{
    const QDateTime start(QDate::currentDate().addDays(-1), QTime(8, 0));
    std::string text = std::string(JournalHeader) + "\n";
    // Two kinds of long name: 100 wide letters, and thousands of characters. The second sorts
    // after the first, so it is the last choice.
    const QString longest = QString(5000, u'x');
    for (const QString& name : {QString(100, u'W'), longest})
        text += journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                              PracticeMode::Beginner,
                              10,
                              7,
                              600,
                              20,
                              {},
                              name},
                             ExerciseEnd::Stop,
                             10,
                             10});
    writeJournal(QByteArray::fromStdString(text));
    openHistory([&](QDialog* dialog) {
        auto* history = static_cast<HistoryWindow*>(dialog);
        // Lets the layout settle, so that the width read below is the one the window keeps.
        QApplication::processEvents();
        EXPECT_EQ(history->width(), 800);
        EXPECT_LE(history->minimumSizeHint().width(), 800);
        const int last = history->Programme->count() - 1;
        EXPECT_TRUE(history->Programme->itemText(last).endsWith(QChar(0x2026)));
        EXPECT_LT(history->Programme->itemText(last).size(), 40);
        // The whole name stays with the choice although the text shown is cut short.
        EXPECT_EQ(history->Programme->itemData(last, Qt::ToolTipRole).toString(), longest);
        history->Programme->setCurrentIndex(last);
        // The exercises must be matched by the whole name; matching by the shortened text would
        // find none.
        EXPECT_EQ(history->Exercises->model()->rowCount(), 1);
    });
}

TEST_F(Journal, TheListsTimesReadAsTheWindowsTimes)
{
    const QDateTime evening(QDate::currentDate().addDays(-1), QTime(21, 15, 40));
    writeJournal(
        QByteArray::fromStdString(std::string(JournalHeader) + "\n" +
                                  journalLine({{evening.toOffsetFromUtc(evening.offsetFromUtc()),
                                                PracticeMode::Beginner,
                                                10,
                                                7,
                                                60,
                                                6,
                                                {},
                                                {}},
                                               {},
                                               {},
                                               {}})));
    // The locale takes effect when the window is made, so it is set before the restart, and the
    // language is set again after it.
    timeLocale = "en_US";
    restart();
    window->SetLanguage(EnglishBase);
    // Makes sure that the window itself is on a 12-hour clock; without this a failure below could
    // not be told from a locale that was not taken up.
    ASSERT_TRUE(window->PDAPicker->text().endsWith("AM"));
    openHistory([](QDialog* dialog) {
        const QAbstractItemModel* table = static_cast<HistoryWindow*>(dialog)->Exercises->model();
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->index(0, 1).data().toString(), "9:15:40 PM");
    });
}

// Every column of the list shows its whole header and cells, in both languages, at both
// resolutions and in the times of every locale the window is fitted for, a lengthened RAD's
// "start → end" and a length reached included.
TEST_F(Journal, EveryColumnOfTheListIsWhole)
{
    // The values are chosen to be wide: a RAD of 86399 seconds is 23:59:59 and, begun at 3600,
    // reads as a change from one time to another, 3599999 seconds are 999 hours, 59 minutes and 59
    // seconds, and the length reached is 9999 acts.
    const QDateTime start(QDate::currentDate().addDays(-1), QTime(21, 15, 40));
    writeJournal(
        QByteArray::fromStdString(std::string(JournalHeader) + "\n" +
                                  journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                                                PracticeMode::Experienced,
                                                86399,
                                                556,
                                                3599999,
                                                1234567,
                                                SessionLength{SessionLength::Unit::Acts, 9999},
                                                {}},
                                               ExerciseEnd::Length,
                                               3600,
                                               {}})));
    const JournalReading reading = readJournal(journalPath(), QDate::currentDate());
    for (const char* locale : {"en_US", "ru_RU", "de_DE", "ja_JP", "ar_EG", "hi_IN"})
        for (const int base : {EnglishBase, RussianBase})
            for (const int pixelsPerInch : {96, 144}) {
                SCOPED_TRACE(locale);
                // Made directly and not through the main window, so that the 6 locales, 2
                // languages and 2 resolutions, 24 windows in all, need no restart and share one
                // reading of the journal.
                HistoryWindow history({.journalPath = journalPath(),
                                       .shippedProgrammes = {},
                                       .base = base,
                                       .pixelsPerInch = pixelsPerInch,
                                       .timeFormat = TimeFormat::of(QLocale(locale))},
                                      {reading.contents, reading.readable}, QDate::currentDate());
                history.show();
                // The column widths are measured after the window has been shown and laid out.
                QApplication::processEvents();
                const QTableView* view = history.Exercises;
                const QAbstractItemModel* table = view->model();
                ASSERT_EQ(table->rowCount(), 1);
                for (int column = 0; column < table->columnCount(); ++column) {
                    // Cells and header are measured each in its own font, as the two may differ.
                    const QFontMetrics cells(view->font());
                    const QFontMetrics header(view->horizontalHeader()->font());
                    const QString cell = table->index(0, column).data().toString();
                    const QString title = table->headerData(column, Qt::Horizontal).toString();
                    // The width of the text alone is the least a column must have; a narrower one
                    // would cut the text off.
                    EXPECT_GE(view->columnWidth(column), cells.horizontalAdvance(cell))
                        << qPrintable(cell) << " at " << pixelsPerInch;
                    EXPECT_GE(view->columnWidth(column), header.horizontalAdvance(title))
                        << qPrintable(title) << " at " << pixelsPerInch;
                }
            }
}

// History keeps what it read between openings; what the program adds meanwhile is read on.
// The path of the RAD: a point on each day practised at its longest RAD, the longest ever (here
// from long before the charted days) as a figure, and a lengthened exercise's RAD as start → end;
// in both languages and on both palettes, the points painted in their colour.
TEST_F(Journal, HistoryShowsThePathOfTheRad)
{
    const QDate today = QDate::currentDate();
    // Makes one line of 600 seconds at eight in the morning. Two RADs are given, the one reached
    // in the end and the one at the start, and the list shows an arrow where they differ.
    const auto line = [](QDate day, int rad, int radAtStart) {
        const QDateTime start(day, QTime(8, 0));
        return journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                             PracticeMode::Beginner,
                             rad,
                             7,
                             600,
                             50,
                             {},
                             {}},
                            ExerciseEnd::Stop,
                            radAtStart,
                            {}});
    };
    writeJournal(QByteArray::fromStdString(
        std::string(JournalHeader) + "\n" + line(today.addDays(-200), 30, 30) +
        line(today.addDays(-1), 12, 10) + line(today, 10, 10) + line(today, 15, 11)));
    for (const bool russian : {false, true}) {
        window->SetLanguage(russian ? RussianBase : EnglishBase);
        for (const bool dark : {false, true}) {
            QPalette palette = QApplication::palette();
            if (dark)
                palette.setColor(QPalette::Window, Qt::black);
            QApplication::setPalette(palette);
            openHistory([&](QDialog* dialog) {
                const auto* history = static_cast<HistoryWindow*>(dialog);
                const QList<QPointF> points = history->LongestRads->points();
                // A point's x is the day's place among the 30, so 28 is yesterday and 29 today.
                // Today has RADs 10 and 15 and gets one point at the larger. The 30 from 200 days
                // ago lies outside the chart and has none.
                EXPECT_EQ(points, (QList<QPointF>{{28, 12}, {29, 15}}));
                const QString longestEver =
                    russian
                        ? QString::fromUtf8("Наибольший достигнутый ПДА: 0:00:30, впервые ") +
                              today.addDays(-200).toString("dd.MM.yyyy")
                        : "Longest RAD reached: 0:00:30, on " +
                              QLocale(QLocale::English).toString(today.addDays(-200), "d MMM yyyy");
                // The longest ever is not bound to the days charted: it is 30 from 200 days ago,
                // although the highest point in the chart is 15.
                EXPECT_EQ(history->LongestRad->text(), longestEver);
                EXPECT_TRUE(history->LongestRad->isVisible());
                const QAbstractItemModel* table = history->Exercises->model();
                // Both of today's exercises begin at eight, and of two with the same start the one
                // written later stands first.
                EXPECT_EQ(rowTexts(table, 0).value(3), QString::fromUtf8("0:00:11 → 0:00:15"));
                EXPECT_EQ(rowTexts(table, 1).value(3), "0:00:10");
                const QImage chart = history->ChartView->grab().toImage();
                int pointPixels = 0;
                for (int y = 0; y < chart.height(); ++y)
                    for (int x = 0; x < chart.width(); ++x)
                        pointPixels += chart.pixel(x, y) == Colors::RadPoint ? 1 : 0;
                // A margin well above a stray pixel; pixels blended at a point's edge have another
                // colour and are not counted.
                EXPECT_GT(pointPixels, 20) << "the points are not painted";
            });
        }
    }
    // The palette belongs to the application and not to the window, so it would otherwise colour
    // the tests that run after this one.
    QApplication::setPalette(QPalette());
}

// On a dark desktop the chart is dark as well, its bars light: a white face would glare, and the
// palette's light labels would not read on it.
TEST_F(Journal, OnADarkDesktopTheChartIsDarkAndItsBarsLight)
{
    userSets(window->PDAPicker, 10);
    exercise(60);
    for (const bool dark : {false, true}) {
        QPalette palette;
        if (dark) {
            // The light text roles are set by hand, so that the palette is that of a dark desktop
            // whatever the machine's own looks like.
            palette = QPalette(QColor(53, 53, 53), QColor(53, 53, 53));
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, Qt::white);
        }
        // Set before History is opened, so that the window is made under this palette.
        QApplication::setPalette(palette);
        openHistory([&](QDialog* dialog) {
            auto* history = static_cast<HistoryWindow*>(dialog);
            const QImage chart = history->ChartView->grab().toImage();
            const QRectF plot = history->ChartView->chart()->plotArea();
            // Three pixels in from the top left corner of the plot: clear of its edge, and far
            // from today's bar, which is at the right.
            const QPoint face = history->ChartView->mapFromScene(plot.topLeft() + QPointF(3, 3));
            const int faceLightness = QColor(chart.pixel(face)).lightness();
            if (dark)
                EXPECT_LT(faceLightness, 100);
            else
                EXPECT_GT(faceLightness, 200);
            // The same bar changes colour with the palette, since navy would hardly show on a dark
            // face.
            const QRgb bars = dark ? Colors::LightBlue : Colors::Navy;
            int barPixels = 0;
            for (int y = 0; y < chart.height(); ++y)
                for (int x = 0; x < chart.width(); ++x)
                    barPixels += (chart.pixel(x, y) & RGB_MASK) == (bars & RGB_MASK) ? 1 : 0;
            EXPECT_GT(barPixels, 20) << "the bar is not painted in its colour";
        });
    }
    QApplication::setPalette(QPalette());
}

// A programme that comes with the program is named in the interface's language, in the choice and
// in the list; an exercise left out of the charts is kept so beside the journal, which stays as
// it was, and a choice that cannot be kept says why and changes nothing.
TEST_F(Journal, HistoryNamesShippedProgrammesInTheLanguageAndLeavesOutWhatTheUserChooses)
{
    // The programme's file gives it two names. The journal keeps Morning, and History has to find
    // the Russian name through this file.
    QDir(programFolder.path()).mkdir("shipped-programmes");
    {
        QFile shipped(programFolder.filePath("shipped-programmes/morning.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
        shipped.write("[Programme]\nName=Morning\nRussianName=Утро\n");
    }
    const QDate today = QDate::currentDate();
    const auto line = [](QDateTime start, int rad, long long seconds, const char* programme) {
        return journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                             PracticeMode::Beginner,
                             rad,
                             7,
                             seconds,
                             10,
                             {},
                             QString::fromUtf8(programme)},
                            ExerciseEnd::Stop,
                            rad,
                            rad});
    };
    // Today's exercise begins five seconds after midnight, so that it lies in the past at almost
    // any hour the test may run. It has the longer RAD and no programme, which gives the choice
    // its None.
    const QByteArray journal = QByteArray::fromStdString(
        std::string(JournalHeader) + "\n" +
        line(QDateTime(today.addDays(-2), QTime(8, 0)), 20, 600, "Morning") +
        line(QDateTime(today, QTime(0, 0, 5)), 40, 300, ""));
    writeJournal(journal);
    window->SetLanguage(RussianBase);
    openHistory([&](QDialog* dialog) {
        auto* history = static_cast<HistoryWindow*>(dialog);
        QStringList choices;
        for (int i = 0; i < history->Programme->count(); ++i)
            choices << history->Programme->itemText(i);
        EXPECT_EQ(choices, QString::fromUtf8("Все|Нет|Утро").split(u'|'));
        const QAbstractItemModel* table = history->Exercises->model();
        // Column 9 is the programme. Today's exercise is row 0 and has none, so the older one with
        // the programme is row 1.
        EXPECT_EQ(rowTexts(table, 1).value(9), QString::fromUtf8("Утро"));
        EXPECT_EQ(rowTexts(table, 0).value(9), "");

        // Today's, left out: neither its minutes nor its RAD are charted; the list still has it,
        // greyed, and says why.
        EXPECT_EQ(history->Minutes->at(29), 5.0);
        // The box acts on the current row, so a row is chosen before it is used.
        history->Exercises->setCurrentIndex(table->index(0, 0));
        ASSERT_TRUE(history->LeftOutBox->isEnabled());
        EXPECT_FALSE(history->LeftOutBox->isChecked());
        // The chart and the figure must follow at once, with the window still open: 300 seconds, 5
        // minutes, drop to 0.
        history->LeftOutBox->click();
        EXPECT_EQ(history->Minutes->at(29), 0.0);
        // With today's RAD of 40 left out, the longest is the 20 of the older exercise.
        EXPECT_TRUE(history->LongestRad->text().contains("0:00:20"))
            << history->LongestRad->text().toStdString();
        EXPECT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->index(0, 0).data(Qt::ToolTipRole).toString(),
                  QString::fromUtf8("Не учитывать на графиках"));
        EXPECT_EQ(table->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                  history->palette().color(QPalette::Disabled, QPalette::Text));
        // The other row has no tooltip, which shows that the mark belongs to the one exercise and
        // not to the list.
        EXPECT_FALSE(table->index(1, 0).data(Qt::ToolTipRole).isValid());
    });
    EXPECT_EQ(QFileInfo(programFolder.filePath("journal.csv")).size(), journal.size());
    // The choice is kept in a file of its own, so the journal must be the same to the byte.
    EXPECT_EQ(journalBytes(), journal);
    // Still left out at the next opening.
    openHistory([&](QDialog* dialog) {
        auto* history = static_cast<HistoryWindow*>(dialog);
        EXPECT_EQ(history->Minutes->at(29), 0.0);
        history->Exercises->setCurrentIndex(history->Exercises->model()->index(0, 0));
        EXPECT_TRUE(history->LeftOutBox->isChecked());
        // Taken back in where the file cannot be written: said, and nothing changes.
        const QString kept = programFolder.filePath("history-left-out.csv");
        // A folder takes the place of the file, which makes writing fail for root as well, where
        // permissions would not.
        ASSERT_TRUE(QFile::remove(kept));
        ASSERT_TRUE(QDir().mkdir(kept));
        history->LeftOutBox->click();
        // The click unticked the box, but as the choice could not be kept the tick must come back,
        // or the box would disagree with the chart.
        EXPECT_TRUE(history->LeftOutBox->isChecked());
        EXPECT_EQ(history->Minutes->at(29), 0.0);
        EXPECT_TRUE(history->Note->isVisibleTo(history));
        EXPECT_TRUE(
            history->Note->text().startsWith(QString::fromUtf8("Не удалось записать ") + kept))
            << history->Note->text().toStdString();
    });
}

// Every point stands whole inside the chart, the longest at a round RAD included; a RAD set but
// never breathed to an act's end neither stretches the RAD axis nor counts as reached. One set
// of grid lines serves both axes, and the RAD axis reads as RADs do.
TEST_F(Journal, EveryPointOfTheRadStandsWholeInsideTheChart)
{
    const QDate today = QDate::currentDate();
    // Here the RAD set and the RAD reached are given apart: an exercise stopped before its first
    // act ends has 0 acts and 0 reached, however long its RAD was.
    const auto line = [](QDate day, int rad, long long acts, int reached) {
        const QDateTime start(day, QTime(8, 0));
        return journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                             PracticeMode::Beginner,
                             rad,
                             7,
                             600,
                             acts,
                             {},
                             {}},
                            ExerciseEnd::Stop,
                            rad,
                            reached});
    };
    struct Case
    {
        const char* what;
        std::string journal;
        int longest;
        QStringList radLabels;
    };
    // The labels show that the axis goes on beyond the longest RAD, so that a point at a round
    // value has room: 10 gets an axis up to 25 in steps of 5, and 60 one up to 1:15 in steps of
    // 15. In the second case the 3600 that was only set must leave the axis as in the first.
    const Case cases[] = {
        {"RAD 10 every day",
         line(today.addDays(-2), 10, 60, 10) + line(today.addDays(-1), 10, 60, 10) +
             line(today, 10, 60, 10),
         10,
         {"0:00:00", "0:00:05", "0:00:10", "0:00:15", "0:00:20", "0:00:25"}},
        {"an hour set, never breathed",
         line(today.addDays(-1), 10, 60, 10) + line(today, 3600, 0, 0),
         10,
         {"0:00:00", "0:00:05", "0:00:10", "0:00:15", "0:00:20", "0:00:25"}},
        {"an act of a minute",
         line(today.addDays(-1), 60, 10, 60),
         60,
         {"0:00:00", "0:00:15", "0:00:30", "0:00:45", "0:01:00", "0:01:15"}},
    };
    window->SetLanguage(EnglishBase);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeJournal(QByteArray::fromStdString(std::string(JournalHeader) + "\n" + c.journal));
        openHistory([&](QDialog* dialog) {
            auto* history = static_cast<HistoryWindow*>(dialog);
            history->show();
            QChart* chart = history->ChartView->chart();
            // The text before the first comma is compared, which leaves out the date.
            EXPECT_EQ(history->LongestRad->text().section(',', 0, 0),
                      "Longest RAD reached: " + QTime(0, 0).addSecs(c.longest).toString("h:mm:ss"));
            QCategoryAxis* rads = nullptr;
            QValueAxis* minutes = nullptr;
            for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
                // QCategoryAxis is derived from QValueAxis, so it has to be tried first; the other
                // way round the RAD axis would pass for the minutes axis.
                if (auto* category = qobject_cast<QCategoryAxis*>(axis))
                    rads = category;
                else
                    minutes = qobject_cast<QValueAxis*>(axis);
            }
            ASSERT_NE(rads, nullptr);
            ASSERT_NE(minutes, nullptr);
            EXPECT_EQ(rads->categoriesLabels(), c.radLabels);
            EXPECT_FALSE(rads->isGridLineVisible());
            EXPECT_TRUE(minutes->isGridLineVisible());
            // The grid is drawn by the minutes axis alone, so its ticks must be as many as the RAD
            // labels for the lines to meet both scales.
            EXPECT_EQ(minutes->tickCount(), c.radLabels.size());
            // The highest point's dot, as painted, below the plot's top edge.
            const QRectF plot = chart->plotArea();
            // Pixels count downwards, so the highest point has the smallest y. The search begins
            // at the bottom of the plot and takes the minimum.
            double highest = plot.bottom();
            for (const QPointF& point : history->LongestRads->points()) {
                EXPECT_LE(point.y(), c.longest);
                highest = std::min(highest, chart->mapToPosition(point, history->LongestRads).y());
            }
            // mapToPosition gives the middle of the dot, and half the marker's size above it is
            // the dot's upper edge.
            EXPECT_GE(highest - history->LongestRads->markerSize() / 2, plot.top());
        });
    }
}

TEST_F(Journal, AnExerciseJournalledSinceTheLastOpeningShowsAtTheNext)
{
    userSets(window->PDAPicker, 10);
    exercise(60);
    // Opens History once and brings back today's minutes and the durations listed, column 5, so
    // that several openings can be compared.
    const auto shownNow = [this] {
        std::pair<double, QStringList> shown;
        openHistory([&](QDialog* dialog) {
            auto* history = static_cast<HistoryWindow*>(dialog);
            shown.first = history->Minutes->at(29);
            for (int row = 0; row < history->Exercises->model()->rowCount(); ++row)
                shown.second << history->Exercises->model()->index(row, 5).data().toString();
        });
        return shown;
    };
    EXPECT_EQ(shownNow(), std::make_pair(1.0, QStringList{"0:01:00"}));
    exercise(30);
    // The new exercise adds its half minute and stands first. The next opening, with nothing
    // written in between, must show the same: no line may be counted twice.
    EXPECT_EQ(shownNow(), std::make_pair(1.5, QStringList({"0:00:30", "0:01:00"})));
    EXPECT_EQ(shownNow(), std::make_pair(1.5, QStringList({"0:00:30", "0:01:00"})));
}

TEST_F(Journal, TheHistoryWindowListsEveryExerciseNewestFirst)
{
    // An hour apart, written in a shuffled order.
    const QDateTime now = QDateTime::currentDateTime();
    // Cut to the whole minute, so that the time compared is exactly the one written, and no start
    // lies in the future.
    const QDateTime newest(now.date(), QTime(now.time().hour(), now.time().minute()));
    std::string text = std::string(JournalHeader) + "\n";
    for (int i = 0; i < 25; ++i) {
        // As 7 and 25 have no common divisor, i * 7 % 25 takes every value from 0 to 24 once: 0,
        // 7, 14, 21, 3 and so on. That shuffles the lines without losing or repeating an hour.
        const QDateTime start = newest.addSecs(-3600LL * (i * 7 % 25));
        text += journalLine({{start.toOffsetFromUtc(start.offsetFromUtc()),
                              PracticeMode::Beginner,
                              10,
                              7,
                              60 + i,
                              6,
                              {},
                              {}},
                             {},
                             {},
                             {}});
    }
    writeJournal(QByteArray::fromStdString(text));
    window->SetLanguage(RussianBase);
    openHistory([&](QDialog* dialog) {
        const QAbstractItemModel* table = static_cast<HistoryWindow*>(dialog)->Exercises->model();
        ASSERT_EQ(table->rowCount(), 25);
        for (int row = 0; row < 25; ++row) {
            // Row n must be the exercise n hours before the newest, wherever its line stood in the
            // file; going back far enough also crosses midnight.
            const QDateTime start = newest.addSecs(-3600LL * row);
            EXPECT_EQ(rowTexts(table, row).mid(0, 2),
                      QStringList(
                          {start.date().toString("dd.MM.yyyy"), start.time().toString("h:mm:ss")}))
                << row;
        }
    });
}

TEST_F(Journal, StartsWrittenInAnotherTimeZoneAreShownOnThisMachinesClockInTheirOrder)
{
    // Yesterday at noon here, and an hour earlier written where the clock was 3 hours ahead.
    const QDateTime noon(QDate::currentDate().addDays(-1), QTime(12, 0));
    const QDateTime here = noon.toOffsetFromUtc(noon.offsetFromUtc());
    // The same instant as 11:00 here, but written as 14:00 with an offset three hours larger.
    // Sorted by the time as written it would come after noon, by the instant it comes before.
    const QDateTime away = here.addSecs(-3600).toOffsetFromUtc(here.offsetFromUtc() + 3 * 3600);
    // Guards the test's own arithmetic before the journal is built on it.
    ASSERT_EQ(away.time(), QTime(14, 0));
    writeJournal(QByteArray::fromStdString(
        std::string(JournalHeader) + "\n" +
        journalLine({{away, PracticeMode::Beginner, 10, 7, 60, 6, {}, {}}, {}, {}, {}}) +
        journalLine({{here, PracticeMode::Beginner, 10, 7, 120, 12, {}, {}}, {}, {}, {}})));
    openHistory([&](QDialog* dialog) {
        const QAbstractItemModel* table = static_cast<HistoryWindow*>(dialog)->Exercises->model();
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(rowTexts(table, 0).value(1), "12:00:00");
        EXPECT_EQ(rowTexts(table, 1).value(1), "11:00:00");
        // The duration of 60 seconds tells that the second row really is the exercise written
        // elsewhere, and not the other one with a changed time.
        EXPECT_EQ(rowTexts(table, 1).value(5), "0:01:00");
    });
}

TEST_F(Journal, TheKeyboardStartsInTheHistoryTableAndTabLeavesItForTheChoiceThenClose)
{
    userSets(window->PDAPicker, 10);
    exercise(30);
    openHistory([&](QDialog* dialog) {
        auto* history = static_cast<HistoryWindow*>(dialog);
        // The list has the keyboard from the start, so the arrow keys work without a click.
        EXPECT_EQ(history->focusWidget(), history->Exercises);
        // By default Tab moves from cell to cell in a Qt table and would hold the keyboard in it;
        // here it must leave the table.
        QTest::keyClick(history->Exercises, Qt::Key_Tab);
        EXPECT_EQ(history->focusWidget(), history->LeftOutBox);
        QTest::keyClick(history->LeftOutBox, Qt::Key_Tab);
        EXPECT_EQ(history->focusWidget(), history->CloseButton)
            << qPrintable(history->focusWidget()->objectName()) << " "
            << history->focusWidget()->metaObject()->className();
    });
}

TEST_F(Journal, TheHistoryWindowSaysWhatItCouldNotRead)
{
    struct Row
    {
        const char* name;
        // Null and empty differ here: null writes no file, whereas an empty array would write a
        // journal of no bytes.
        QByteArray journal; // none at all if null
        bool folder;        // a folder where the journal should be
        const char* note;
        int rows;
    };
    const std::string good = journalLine(
        {QDateTime::currentDateTime(), PracticeMode::Beginner, 10, 7, 60, 6, {}, {}, {}, {}, {}});
    // In the second row the first line is taken as a header and is not counted, so the two skipped
    // are nonsense and 1,2,3. The last row has no header at all, and its first line must still be
    // read as an exercise.
    const Row rows[] = {
        {"no journal yet", QByteArray(), false, "No exercises recorded yet.", 0},
        {"two lines unreadable",
         "start,mode\nnonsense\n" + QByteArray::fromStdString(good) + "1,2,3\n", false,
         "Lines of the journal that could not be read and were skipped: 2.", 1},
        {"a folder", QByteArray(), true, "Unable to read %1.", 0},
        {"all read", QByteArray::fromStdString(good), false, "", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row before may have left a file or a folder under this name. Both removals are
        // tried, and the one that does not apply simply fails.
        QFile::remove(journalPath());
        QDir(programFolder.path()).rmdir(JournalFileName);
        if (!row.journal.isNull())
            writeJournal(row.journal);
        if (row.folder) {
            ASSERT_TRUE(QDir(programFolder.path()).mkdir(JournalFileName));
        }
        openHistory([&](QDialog* dialog) {
            auto* history = static_cast<HistoryWindow*>(dialog);
            QString note = QString::fromLatin1(row.note);
            // The path is known only when the test runs, so it is put in place of %1 here.
            if (row.folder)
                note = note.arg(journalPath());
            EXPECT_EQ(history->Note->isVisible(), !note.isEmpty());
            EXPECT_EQ(history->Note->text(), note);
            EXPECT_EQ(history->Exercises->model()->rowCount(), row.rows);
        });
    }
}

TEST_F(Journal, APathWithMarkupInItIsShownAsTheTextItIs)
{
    // A folder named like markup, and a journal that cannot be written or read in it.
    QTemporaryDir home;
    settingsFolder = home.filePath("x<h1>BIG");
    // A folder stands where the journal should be, so that both writing and reading fail, whoever
    // runs the test.
    ASSERT_TRUE(QDir().mkpath(settingsFolder + "/" + JournalFileName));
    restart();
    window->SetLanguage(EnglishBase);
    const QString path = settingsFolder + "/" + JournalFileName;
    // The real box, as the user sees it.
    SetMessageHook({});
    QString shown;
    // Begins as the wrong answer, so that a box that was never seen cannot pass as plain text.
    Qt::TextFormat format = Qt::RichText;
    QTimer watch;
    // The box comes up at a moment the test does not know and blocks in its own event loop, so a
    // repeating timer looks for it every 10 milliseconds and stops at the first it finds.
    watch.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        // This is the object name that Qt itself gives the label with a message box's text.
        if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            shown = label->text();
            format = label->textFormat();
        }
        // Ends the box's event loop; without it the exercise below would not go on.
        box->accept();
    });
    watch.start(10);
    startOrStop();
    tick();
    startOrStop();
    journalWritten();
    EXPECT_EQ(shown, "Unable to write to " + path + ".");
    EXPECT_EQ(format, Qt::PlainText);

    openHistory([&](QDialog* dialog) {
        const QLabel* note = static_cast<HistoryWindow*>(dialog)->Note;
        EXPECT_EQ(note->text(), "Unable to read " + path + ".");
        EXPECT_EQ(note->textFormat(), Qt::PlainText);
    });
}

TEST_F(Journal, TheHistoryWindowScalesWithTheWindow)
{
    // 120 pixels per inch are 1.25 times the usual 96, so a window of 800 by 600 becomes 1000 by
    // 750. The value is set before the restart, as the window takes it up when it is made.
    pixelsPerInch = 120;
    restart();
    openHistory([](QDialog* dialog) {
        EXPECT_EQ(dialog->size(), QSize(1000, 750));
        EXPECT_EQ(dialog->font().pixelSize(), 14);
        EXPECT_GE(static_cast<HistoryWindow*>(dialog)->ChartView->height(), 375);
    });
}

HistoryRequest journalRequest(const QString& journal)
{
    // Everything History needs is in the request, as no main window stands behind these calls. The
    // C locale and a fixed format keep it apart from the machine's settings.
    return {.journalPath = journal,
            .shippedProgrammes = {},
            .base = EnglishBase,
            .pixelsPerInch = 96,
            .timeFormat = TimeFormat(QLocale::c(), "h:mm:ss")};
}

TEST(HistoryModule, TheProgramLoadsTheWindowFromItsModuleAndSaysWhenItCannot)
{
    QTemporaryDir folder;
    const QString journal = folder.filePath(JournalFileName);
    ASSERT_TRUE(appendToJournal(
        journal,
        {QDateTime::currentDateTime(), PracticeMode::Beginner, 10, 7, 60, 6, {}, {}, {}, {}, {}}));
    // Stays -1 if the window never came up, which an empty list, 0 rows, could otherwise be
    // mistaken for.
    int rows = -1;
    // Queued before the call for the same reason as in openHistory: the call returns after the
    // window is closed.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown || shown->objectName() != "HistoryWindow")
            return;
        rows = shown->findChild<QTableView*>("Exercises")->model()->rowCount();
        static_cast<QDialog*>(shown)->reject();
    });
    // Uses the module as built, so the test also fails if the module cannot be loaded or lacks
    // what the program looks for in it.
    ShowHistoryFromModule(builtProgramFolder() + "/" + HistoryModuleFile, journalRequest(journal),
                          nullptr);
    EXPECT_EQ(rows, 1);

    // The loader's own reason comes after the path, in the interface's words around it.
    const QString missing = folder.filePath(HistoryModuleFile);
    // The folder exists but holds no module, so the loader fails before any window is made.
    try {
        ShowHistoryFromModule(missing, journalRequest(journal), nullptr);
        ADD_FAILURE() << "no error for a missing module";
    } catch (const Exception& e) {
        // One exception gives its message in either language; the path and the loader's reason are
        // the same in both, with the words around them translated.
        EXPECT_TRUE(e.messageIn(EnglishBase).startsWith("Unable to load " + missing + ": "));
        EXPECT_TRUE(e.messageIn(RussianBase)
                        .startsWith(QString::fromUtf8("Не удалось загрузить ") + missing + ": "));
        EXPECT_TRUE(e.message().contains("No such file or directory")) << qPrintable(e.message());
        EXPECT_TRUE(e.message().endsWith(u'.'));
    }
}

} // namespace

// Exercises breathed with a strap: the swing of each day's acts beside the minutes, a bar for
// each RAD at the mean swing of its acts over the days shown, the largest in the RAD's orange and
// said in words; an act of no exercise in the journal counts for nothing, and without any acts
// the heart's chart and words are not there.
TEST_F(Journal, HistoryShowsTheSwingOfTheHeartAtEachRadAndEachDay)
{
    const QDate today = QDate::currentDate();
    // An act is matched to its exercise by the start, so the journal and the acts file must be
    // given the very same value.
    const auto startOn = [](QDate day) {
        const QDateTime start(day, QTime(8, 0));
        return start.toOffsetFromUtc(start.offsetFromUtc());
    };
    const auto line = [](const QDateTime& start, int rad) {
        return journalLine(
            {{start, PracticeMode::Beginner, rad, 7, 600, 50, {}, {}}, ExerciseEnd::Stop, 8, rad});
    };
    const QDateTime yesterday = startOn(today.addDays(-1));
    const QDateTime now = startOn(today);
    writeJournal(QByteArray::fromStdString(std::string(JournalHeader) + "\n" + line(yesterday, 9) +
                                           line(now, 10)));
    QFile acts(actsPathBeside(journalPath()));
    ASSERT_TRUE(acts.open(QIODevice::WriteOnly));
    // Each act is a RAD with the lowest and the highest heart rate, and their difference is its
    // swing: 6, 8 and 10 yesterday, 12 and 9 today. The last line's start is not in the journal,
    // so its swing of 30, much the largest, must not show up anywhere.
    acts.write(
        QByteArray::fromStdString(std::string(ActsHeader) + "\n" +
                                  actsLines(yesterday, {{8, 60, 66}, {8, 60, 68}, {9, 60, 70}}) +
                                  actsLines(now, {{9, 58, 70}, {10, 60, 69}}) +
                                  actsLines(startOn(today.addDays(-2)), {{11, 50, 80}})));
    acts.close();
    window->SetLanguage(EnglishBase);
    openHistory([&](QDialog* dialog) {
        const auto* history = static_cast<HistoryWindow*>(dialog);
        ASSERT_TRUE(history->DaySwings);
        // A day's point is the mean of its acts: (6 + 8 + 10) / 3 = 8 yesterday and (12 + 9) / 2 =
        // 10.5 today.
        EXPECT_EQ(history->DaySwings->points(), (QList<QPointF>{{28, 8}, {29, 10.5}}));
        ASSERT_TRUE(history->SwingView->isVisible());
        const QList<qreal> swings{history->Swings->at(0), history->Swings->at(1),
                                  history->Swings->at(2)};
        EXPECT_EQ(history->Swings->count(), 3);
        // By RAD the acts are gathered across both days: RAD 8 has (6 + 8) / 2 = 7, RAD 9 has (10
        // + 12) / 2 = 11 and RAD 10 has 9 from one act. The largest is the second bar, index 1.
        EXPECT_EQ(swings, (QList<qreal>{7, 11, 9}));
        EXPECT_EQ(history->Swings->selectedBars(), QList<int>{1});
        EXPECT_EQ(history->LargestSwing->text(),
                  "The heart answers most at RAD 0:00:09: a mean swing of 11.0 beats a minute "
                  "over 2 acts");
        // The chart itself says nothing to a screen reader, so it carries the same words as the
        // label.
        EXPECT_EQ(history->SwingView->accessibleDescription(), history->LargestSwing->text());
        const QImage chart = history->SwingView->grab().toImage();
        int largest = 0;
        int others = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x) {
                largest += (chart.pixel(x, y) & RGB_MASK) == (Colors::RadPoint & RGB_MASK);
                others += (chart.pixel(x, y) & RGB_MASK) == (Colors::Navy & RGB_MASK);
            }
        EXPECT_GT(largest, 20) << "the largest swing's bar is not painted in its colour";
        // Two navy bars, of 7 and 9, together cover more than the single one of 11, so the largest
        // bar's colour must have fewer pixels.
        EXPECT_GT(others, largest) << "the other bars are not painted";
    });
    window->SetLanguage(RussianBase);
    openHistory([&](QDialog* dialog) {
        // The same numbers in Russian, with a decimal comma and the word for acts in the form that
        // goes with 2.
        EXPECT_EQ(static_cast<HistoryWindow*>(dialog)->LargestSwing->text(),
                  QString::fromUtf8("Сердце отвечает сильнее всего при ПДА 0:00:09: средний "
                                    "размах 11,0 уд/мин за 2 акта"));
    });
    // The journal stays and its acts go, so the chart of minutes still has its exercises while
    // everything about the heart must disappear.
    ASSERT_TRUE(QFile::remove(actsPathBeside(journalPath())));
    openHistory([&](QDialog* dialog) {
        const auto* history = static_cast<HistoryWindow*>(dialog);
        EXPECT_FALSE(history->DaySwings);
        EXPECT_FALSE(history->SwingView->isVisibleTo(dialog));
        EXPECT_FALSE(history->LargestSwing->isVisibleTo(dialog));
    });
}
