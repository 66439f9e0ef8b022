// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A session that ends by itself on the last second of a whole act.
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "../common/testname.h"
#include "journal/historyloader.h"
#include "journal/historywindow.h"
#include "journal/journalfile.h"
#include "journal/journalformat.h"
#include "lengthening/lengtheningdialog.h"
#include "session/sessiondialog.h"
#include "texts/texttable.h"
#include "widgets/tagbutton.h"
#include "widgets/timepicker.h"
#include "windowfixture.h"

namespace {

using Unit = SessionLength::Unit;

class Session : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QObject::connect(window->exercise(), &Exercise::ended,
                         [this](const ExerciseSummary& exercise) { ended.push_back(exercise); });
    }

    // Ticks until the exercise ends by itself, or `most` ticks; the ticks it took.
    int tickToTheEnd(int most, const std::function<void(int)>& atTick = {})
    {
        for (int n = 1; n <= most; ++n) {
            tick();
            if (atTick)
                atTick(n);
            if (window->StartButton->Tag == 0)
                return n;
        }
        return -1;
    }
    QString journal()
    {
        journalWritten();
        QFile file(journalPathIn(programFolder.path()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    std::vector<ExerciseSummary> ended;
};

struct Ending
{
    const char* what;
    bool experienced;
    int rad;
    int period;
    SessionLength length;
    // The RAD the user sets after this many seconds, if any.
    int changeAt;
    int changedRad;
    int endsAt;
    long long acts;
    // The longest RAD a whole act was breathed at.
    int reached;
};

// A row named by its words where a test's name is printed, rather than by its bytes.
void PrintTo(const Ending& row, std::ostream* out)
{
    *out << row.what;
}

class SessionEnds : public Session, public testing::WithParamInterface<Ending>
{};

TEST_P(SessionEnds, OnTheLastSecondOfTheActThatCompletesIt)
{
    const Ending& row = GetParam();
    if (row.experienced) {
        window->ProfiItemClick(window.get());
        userSets(window->Period, row.period);
    }
    userSets(window->PDAPicker, row.rad);
    window->setSessionLength(row.length);
    startOrStop();
    const int took = tickToTheEnd(2000, [&](int n) {
        if (n == row.changeAt)
            userSets(window->PDAPicker, row.changedRad);
    });
    EXPECT_EQ(took, row.endsAt) << row.what;
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].end, ExerciseEnd::Length);
    EXPECT_EQ(ended[0].durationSeconds, row.endsAt);
    EXPECT_EQ(ended[0].actsCompleted, row.acts);
    // A Stop in every other respect.
    EXPECT_EQ(window->StartButton->text(), QString::fromUtf8("Начать"));
    EXPECT_TRUE(window->UserItem->menuAction()->isEnabled());
    EXPECT_TRUE(window->SessionItem->isEnabled());
    const QString line = journal().split('\n', Qt::SkipEmptyParts).last();
    EXPECT_TRUE(line.endsWith(QString::fromStdString("," + row.length.journalText() + ",length," +
                                                     std::to_string(row.rad) + "," +
                                                     std::to_string(row.reached))))
        << qPrintable(line);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, SessionEnds,
    testing::Values(
        Ending{
            "RAD 10, a minute: six whole acts", false, 10, 7, {Unit::Minutes, 1}, 0, 0, 60, 6, 10},
        Ending{"RAD 7, a minute: the act that passes it ends",
               false,
               7,
               7,
               {Unit::Minutes, 1},
               0,
               0,
               63,
               9,
               7},
        Ending{"Experienced 13/5, two acts", true, 13, 5, {Unit::Acts, 2}, 0, 0, 26, 2, 13},
        Ending{"a RAD raised mid-act: the act runs on to it",
               false,
               10,
               7,
               {Unit::Acts, 2},
               5,
               12,
               24,
               2,
               12},
        // Lowered below the current second, the act is cut short at the next tick: it never
        // reached its last second, so it is not counted, and two whole acts follow.
        Ending{"a RAD lowered below the current second",
               false,
               20,
               7,
               {Unit::Acts, 2},
               15,
               12,
               39,
               2,
               12},
        // A RAD changed on an act's last second or the one before: every act is counted once,
        // when a new act follows the last second it showed, whatever the RAD did meanwhile.
        Ending{"raised during the last second: one act of 8",
               false,
               5,
               7,
               {Unit::Acts, 2},
               5,
               8,
               16,
               2,
               8},
        Ending{"lowered during the last second", false, 5, 7, {Unit::Acts, 2}, 5, 3, 8, 2, 5},
        Ending{"set equal during the last second", false, 5, 7, {Unit::Acts, 2}, 5, 5, 10, 2, 5},
        Ending{"raised during the one before", false, 5, 7, {Unit::Acts, 2}, 4, 8, 16, 2, 8},
        // Its fourth second was shown as one of five: the act is cut short, not counted.
        Ending{"lowered to the one before", false, 5, 7, {Unit::Acts, 2}, 4, 4, 12, 2, 4},
        Ending{"lowered below the one before", false, 5, 7, {Unit::Acts, 2}, 4, 3, 10, 2, 3},
        Ending{"set equal during the one before", false, 5, 7, {Unit::Acts, 2}, 4, 5, 10, 2, 5}),
    [](const testing::TestParamInfo<Ending>& info) { return testName(info.param.what); });

TEST_F(Session, StopAndCloseBeforeTheLengthAreJournalledSoWithTheLengthSet)
{
    userSets(window->PDAPicker, 10);
    window->setSessionLength({Unit::Minutes, 1});
    startOrStop();
    tick(12);
    startOrStop();
    startOrStop();
    tick(5);
    window->close();
    const QStringList lines = journal().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromLatin1(JournalHeader.data()));
    // The first went through a whole act of 10, the second through none.
    EXPECT_TRUE(lines[1].endsWith(",12,1,1min,stop,10,10")) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[2].endsWith(",5,0,1min,close,10,0")) << qPrintable(lines[2]);
}

TEST_F(Session, TheLastActsCuesAreFollowedByTheClosingCueAndAMissingOneEndsQuietly)
{
    // Played; missing; and the player itself failing, as without its module, once the last
    // act has been heard.
    for (const int how : {0, 1, 2}) {
        player.names.clear();
        player.missing = QStringList(how == 1 ? "finish.wav" : "");
        window->SoundsItem->setChecked(true);
        userSets(window->PDAPicker, 10);
        window->setSessionLength({Unit::Acts, 1});
        startOrStop();
        EXPECT_EQ(tickToTheEnd(20), 10);
        const QStringList act = QStringList(2, "inhalation.wav") +
                                QStringList(7, "exhalation.wav") + QStringList("endcycle.wav");
        EXPECT_EQ(player.names, act) << "the closing cue came with the last";
        player.unloadable = how == 2;
        EXPECT_TRUE(QTest::qWaitFor([this] { return player.names.size() == 11; }, 3000));
        player.unloadable = false;
        EXPECT_EQ(player.names.value(10), "finish.wav");
        EXPECT_TRUE(messages.empty()) << "a box for the closing cue";
        EXPECT_EQ(window->SessionLabel->text(), QString::fromUtf8("Занятие завершено"));
    }
}

TEST_F(Session, TheClosingCueIsQuietWithSoundsOffAndWhenTheNextExerciseHasBegun)
{
    userSets(window->PDAPicker, 10);
    window->setSessionLength({Unit::Acts, 1});
    // Sounds off: no cue at all, the closing one included.
    startOrStop();
    EXPECT_EQ(tickToTheEnd(20), 10);
    QTest::qWait(1300);
    EXPECT_TRUE(player.names.isEmpty());
    // Sounds on, and Begin again within the second: the new exercise is not disturbed by the
    // last one's closing cue.
    window->SoundsItem->setChecked(true);
    startOrStop();
    EXPECT_EQ(tickToTheEnd(20), 10);
    startOrStop();
    QTest::qWait(1500);
    EXPECT_EQ(player.names, QStringList(2, "inhalation.wav") + QStringList(7, "exhalation.wav") +
                                QStringList("endcycle.wav"));
    EXPECT_EQ(window->StartButton->Tag, 1);
}

TEST_F(Session, ACueThatFailsOnTheLastSecondEndsTheExerciseAsACueFailure)
{
    window->SoundsItem->setChecked(true);
    userSets(window->PDAPicker, 10);
    window->setSessionLength({Unit::Acts, 1});
    startOrStop();
    tick(9);
    player.fail = true;
    tick();
    EXPECT_EQ(window->StartButton->Tag, 0);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].end, ExerciseEnd::CueFailure);
    QTest::qWait(50);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Ошибка воспроизведения звука."));
    EXPECT_NE(window->SessionLabel->text(), QString::fromUtf8("Занятие завершено"));
    player.fail = false;
    QTest::qWait(1300);
    EXPECT_FALSE(player.names.contains("finish.wav"));
}

// The label as painted: the same text drawn by a plain label in its place, with its face; an
// empty text is not painted at all.
QImage expectedLook(QLabel* shown, const QString& text)
{
    if (text.isEmpty())
        return {};
    QLabel label(text, shown->parentWidget());
    label.setGeometry(shown->geometry());
    label.setFont(shown->font());
    return label.grab().toImage();
}

TEST_F(Session, WhatIsLeftIsShownSecondBySecondAndThenThatItIsComplete)
{
    window->SetLanguage(EnglishBase);
    window->show();
    userSets(window->PDAPicker, 7);
    QLabel* shown = window->SessionLabel;
    const auto looksLike = [shown](const char* text) {
        QApplication::processEvents();
        const QImage painted = shown->isVisible() ? shown->grab().toImage() : QImage();
        return painted == expectedLook(shown, QString::fromLatin1(text));
    };
    window->setSessionLength({Unit::Minutes, 1});
    EXPECT_TRUE(looksLike("Session: 1 min"));
    startOrStop();
    EXPECT_TRUE(looksLike("Left: 0:01:00"));
    tick();
    EXPECT_TRUE(looksLike("Left: 0:00:59"));
    tick(58);
    EXPECT_TRUE(looksLike("Left: 0:00:01"));
    tick();
    EXPECT_TRUE(looksLike("Last act: 0:00:03 left")) << "the minute is up, the act runs on";
    tick();
    EXPECT_TRUE(looksLike("Last act: 0:00:02 left"));
    tick(2);
    EXPECT_EQ(window->StartButton->Tag, 0);
    EXPECT_TRUE(looksLike("Session complete"));
    // Until the next Begin; a Stop before the length shows the length again.
    window->setSessionLength({Unit::Acts, 3});
    startOrStop();
    EXPECT_TRUE(looksLike("Acts left: 3"));
    tick(7);
    EXPECT_TRUE(looksLike("Acts left: 2"));
    startOrStop();
    EXPECT_TRUE(looksLike("Session: 3 acts"));
    // Off: nothing at all.
    window->setSessionLength({});
    EXPECT_TRUE(looksLike(""));
    EXPECT_TRUE(shown->text().isEmpty());
}

TEST_F(Session, TheLengthIsKeptInTheSettingsAndSetInTheDialogWhileStopped)
{
    window->setSessionLength({Unit::Acts, 30});
    window->close();
    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("[Session]\nUnit=2\nAmount=30\n"));
    restart();
    EXPECT_EQ(window->sessionLength(), (SessionLength{Unit::Acts, 30}));

    // The dialog, in the interface language, shows the length and takes a new one.
    window->SetLanguage(EnglishBase);
    SessionDialog dialog(window->sessionLength(), EnglishBase, 96, window.get());
    EXPECT_EQ(dialog.windowTitle(), "Session length");
    EXPECT_TRUE(dialog.Acts->isChecked());
    EXPECT_EQ(dialog.ActsAmount->value(), 30);
    EXPECT_FALSE(dialog.MinutesAmount->isEnabled());
    dialog.Minutes->setChecked(true);
    dialog.MinutesAmount->setValue(20);
    EXPECT_EQ(dialog.length(), (SessionLength{Unit::Minutes, 20}));
    dialog.Off->setChecked(true);
    EXPECT_TRUE(dialog.length().isOff());

    startOrStop();
    EXPECT_FALSE(window->SessionItem->isEnabled());
    startOrStop();
    EXPECT_TRUE(window->SessionItem->isEnabled());
}

// The small dialogs leave the desktop's frame room for their whole title beside its icon and
// buttons, in either language and at either resolution: "Длительность занятия" was cut short.
TEST_F(Session, TheDialogsAreWideEnoughForTheirWholeTitle)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    for (const int base : {EnglishBase, RussianBase})
        for (const int pixelsPerInch : {96, 144}) {
            SessionDialog session({}, base, pixelsPerInch, window.get());
            LengtheningDialog lengthening({}, 10, TimeFormat(QLocale::c(), "h:mm:ss"), base,
                                          pixelsPerInch, window.get());
            for (QDialog* dialog :
                 {static_cast<QDialog*>(&session), static_cast<QDialog*>(&lengthening)}) {
                dialog->adjustSize();
                EXPECT_GE(dialog->width(),
                          title.horizontalAdvance(dialog->windowTitle()) + 4 * title.height())
                    << qPrintable(dialog->windowTitle()) << " at " << pixelsPerInch;
            }
        }
}

// Every choice and field of the small dialogs is reached by its own letter, as in the window's
// menus and the programme dialog, in either language; a screen reader names each field without
// the letter's mark.
TEST_F(Session, EveryChoiceOfTheDialogsHasItsOwnLetter)
{
    for (const int base : {EnglishBase, RussianBase}) {
        SessionDialog session({}, base, 96, window.get());
        LengtheningDialog lengthening({}, 10, TimeFormat(QLocale::c(), "h:mm:ss"), base, 96,
                                      window.get());
        for (QDialog* dialog :
             {static_cast<QDialog*>(&session), static_cast<QDialog*>(&lengthening)}) {
            QStringList texts;
            for (const QRadioButton* choice : dialog->findChildren<QRadioButton*>())
                texts << choice->text();
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (label->buddy())
                    texts << label->text();
            EXPECT_GE(texts.size(), 3);
            QSet<QKeySequence> letters;
            for (const QString& text : texts) {
                const QKeySequence letter = QKeySequence::mnemonic(text);
                EXPECT_FALSE(letter.isEmpty()) << qPrintable(text);
                EXPECT_FALSE(letters.contains(letter)) << qPrintable(text);
                letters << letter;
            }
            for (const QSpinBox* field : dialog->findChildren<QSpinBox*>())
                EXPECT_FALSE(field->accessibleName().contains(u'&'))
                    << qPrintable(field->accessibleName());
        }
        // Alt and the target's letter reach the target (a Latin letter, as the test's keyboard
        // types it).
        if (base != EnglishBase)
            continue;
        lengthening.On->setChecked(true);
        lengthening.show();
        QApplication::setActiveWindow(&lengthening);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lengthening));
        const QLabel* target = nullptr;
        for (const QLabel* label : lengthening.findChildren<QLabel*>())
            if (label->buddy() == lengthening.Target)
                target = label;
        ASSERT_TRUE(target);
        QTest::keyClick(&lengthening, QKeySequence::mnemonic(target->text())[0].key(),
                        Qt::AltModifier);
        EXPECT_TRUE(lengthening.Target->hasFocus());
        lengthening.hide();
    }
}

TEST_F(Session, HistoryMarksTheExercisesThatReachedTheirLength)
{
    const QString path = journalPathIn(programFolder.path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    file.write((std::string(JournalHeader) + "\n").c_str());
    file.write(QString(today + "T08:00:00+00:00,beginner,7,7,63,9,1min,length\n"
                               "T09:00:00+00:00,beginner,10,7,120,12,30acts,stop\n"
                               "T10:00:00+00:00,beginner,10,7,60,6\n")
                   .replace("\nT", "\n" + today + "T")
                   .toUtf8());
    file.close();
    const JournalReading reading = readJournal(path, QDate::currentDate());
    for (const int base : {EnglishBase, RussianBase}) {
        HistoryWindow history({.journalPath = path,
                               .shippedProgrammes = {},
                               .base = base,
                               .pixelsPerInch = 96,
                               .timeFormat = TimeFormat(QLocale::c(), "h:mm:ss")},
                              {reading.contents, reading.readable}, QDate::currentDate());
        const QAbstractItemModel* table = history.Exercises->model();
        ASSERT_EQ(table->rowCount(), 3);
        const bool english = base == EnglishBase;
        EXPECT_EQ(table->headerData(7, Qt::Horizontal).toString(),
                  english ? "Length" : QString::fromUtf8("Длина"));
        // Newest first: none set, 30 acts stopped short, a minute reached.
        EXPECT_EQ(table->index(0, 7).data().toString(), "");
        EXPECT_EQ(table->index(1, 7).data().toString(),
                  english ? "30 acts" : QString::fromUtf8("30 актов"));
        EXPECT_EQ(table->index(2, 7).data().toString(),
                  english ? QString::fromUtf8("1 min ✓") : QString::fromUtf8("1 мин ✓"));
    }
}

} // namespace
