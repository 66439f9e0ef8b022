// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "core/colors.h"
#include "journal/journalfile.h"
#include "panelicon/panelicon.h"
#include "report/notedialog.h"
#include "texts/texttable.h"
#include "widgets/gauge.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"

namespace {

class DailyPractice : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->SetLanguage(EnglishBase);
    }

    // What the displays and the map show, as one line to compare.
    QString shown() const
    {
        return QStringLiteral("%1 %2 gauge %3 lamp %4")
            .arg(window->TimeShower->text(), window->CycleShower->text())
            .arg(window->Gauge1->Progress())
            .arg(litLamp());
    }
    QString said() const
    {
        return window->ReportLabel->isVisibleTo(window.get()) ? window->ReportLabel->text()
                                                              : QString();
    }
    QByteArray journalBytes()
    {
        journalWritten();
        QFile file(programFolder.filePath(JournalFileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray lastLine()
    {
        const QList<QByteArray> lines = journalBytes().split('\n');
        return lines.size() >= 2 ? lines[lines.size() - 2] : QByteArray();
    }
    void pressInPicker(Qt::Key key) { QTest::keyClick(window->PDAPicker, key); }
};

// F6 holds the exercise where it is, the caption still a clock; the keyboard's Pause goes on
// from the same second. The journal keeps the seconds breathed and, apart, those paused.
TEST_F(DailyPractice, PauseHoldsEveryDisplayAndTheCuesAndGoOnContinuesFromTheSameSecond)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // After the activation, which finds no cue files in the test's folder.
    window->SoundsItem->setChecked(true);
    window->PDAPicker->setFocus();
    EXPECT_FALSE(window->PauseItem->isEnabled());
    startOrStop();
    tick(4);
    EXPECT_TRUE(window->PauseItem->isEnabled());
    EXPECT_EQ(window->PauseItem->text().remove('&'), "Pause");
    const QString atFour = shown();
    EXPECT_EQ(atFour, "0:00:04 0:00:04 gauge 4 lamp 2");

    pressInPicker(Qt::Key_F6);
    EXPECT_EQ(window->PauseItem->text().remove('&'), "Go on");
    EXPECT_EQ(said(), "Paused: F6 goes on");
    player.names.clear();
    tick(3);
    EXPECT_EQ(shown(), atFour);
    EXPECT_TRUE(player.names.isEmpty()) << player.names.join(' ').toStdString();
    EXPECT_TRUE(
        QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d$").match(window->windowTitle()).hasMatch());
    EXPECT_EQ(window->StartButton->text(), "Stop");

    pressInPicker(Qt::Key_Pause);
    EXPECT_EQ(window->PauseItem->text().remove('&'), "Pause");
    EXPECT_EQ(said(), "");
    tick();
    EXPECT_EQ(shown(), "0:00:05 0:00:05 gauge 5 lamp 2");
    EXPECT_EQ(player.names, QStringList{"exhalation.wav"});
    tick(5);
    startOrStop();
    EXPECT_FALSE(window->PauseItem->isEnabled());
    EXPECT_EQ(said(), "Breathed 0:00:10 in 1 act; RAD 0:00:10; longest 0:00:10; paused 0:00:03");
    EXPECT_TRUE(lastLine().endsWith(",beginner,10,7,10,1,,stop,10,10,,,,,3"))
        << lastLine().toStdString();
    // In the other language, the same.
    window->SetLanguage(RussianBase);
    EXPECT_EQ(said(), QString::fromUtf8("Выполнено 0:00:10, 1 акт; ПДА 0:00:10; самая длинная "
                                        "0:00:10; пауза 0:00:03"));
    EXPECT_EQ(window->PauseItem->text().remove('&'), QString::fromUtf8("Пауза"));
}

// A window closed while paused journals the exercise as a close, of the seconds breathed.
TEST_F(DailyPractice, ACloseWhilePausedJournalsTheBreathedTimeAsAClose)
{
    startOrStop();
    tick(2);
    window->PauseItem->trigger();
    tick(4);
    window->close();
    EXPECT_TRUE(lastLine().endsWith(",beginner,10,7,2,0,,close,10,0,,,,,4"))
        << lastLine().toStdString();
}

// The panel icon's menu pauses and goes on; the icon greys and its tooltip says so.
TEST_F(DailyPractice, ThePanelIconPausesAndShowsAPausedExerciseGrey)
{
    window->show();
    auto* icon = window->findChild<PanelIcon*>();
    ASSERT_NE(icon, nullptr);
    icon->desktopAnswered(PanelIcon::Desktop::HostsIcons);
    window->PanelIconItem->trigger();
    auto* tray = icon->findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    const auto item = [tray](const QString& text) {
        for (QAction* action : tray->contextMenu()->actions())
            if (action->isVisible() && action->text().remove('&') == text)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    const auto centre = [tray] {
        const QImage picture = tray->icon().pixmap(QSize(24, 24)).toImage();
        return picture.pixel(12, 12);
    };
    EXPECT_EQ(item("Pause"), nullptr) << "offered while stopped";
    startOrStop();
    tick(3);
    EXPECT_EQ(centre(), Colors::Green);
    ASSERT_NE(item("Pause"), nullptr);
    item("Pause")->trigger();
    EXPECT_EQ(window->PauseItem->text().remove('&'), "Go on");
    EXPECT_EQ(centre(), Colors::Gray);
    EXPECT_EQ(tray->toolTip(),
              "Zelvan\nSecond 3 of the act, RAD 0:00:10\nTotal time 0:00:03\nPaused");
    ASSERT_NE(item("Go on"), nullptr);
    item("Go on")->trigger();
    tick();
    EXPECT_EQ(centre(), Colors::Green);
    EXPECT_EQ(tray->toolTip(), "Zelvan\nSecond 4 of the act, RAD 0:00:10\nTotal time 0:00:04");
}

// A lead-in counts its seconds down in the cycle display, each with the cycle's end cue, before
// Begin's second 0 and the first second as they come without one; a Stop during it journals
// nothing, and leaves the displays at zero.
TEST_F(DailyPractice, ALeadInCountsDownWithItsCueAndAStopDuringItJournalsNothing)
{
    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[User]\nLanguage=0\n[Switches]\nSounds=1\n[Lead-in]\nSeconds=3\n");
    settings.close();
    restart();
    startOrStop();
    struct Row
    {
        const char* shown;
        bool begun;
        QStringList cues;
    };
    const Row rows[] = {
        {"0:00:00 0:00:03 gauge 0 lamp 0", false, {"endcycle.wav"}},
        {"0:00:00 0:00:02 gauge 0 lamp 0", false, {"endcycle.wav"}},
        {"0:00:00 0:00:01 gauge 0 lamp 0", false, {"endcycle.wav"}},
        {"0:00:00 0:00:00 gauge 0 lamp 1", true, {}},
        {"0:00:01 0:00:01 gauge 1 lamp 1", true, {"inhalation.wav"}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        if (i > 0)
            tick();
        EXPECT_EQ(shown(), rows[i].shown);
        EXPECT_EQ(window->PauseItem->isEnabled(), rows[i].begun);
        EXPECT_EQ(player.names, rows[i].cues);
        player.names.clear();
    }
    startOrStop();
    startOrStop();
    tick();
    EXPECT_EQ(window->CycleShower->text(), "0:00:02");
    startOrStop();
    EXPECT_EQ(shown(), "0:00:00 0:00:00 gauge 0 lamp 0");
    EXPECT_EQ(window->StartButton->text(), "Begin");
    EXPECT_TRUE(window->UserItem->menuAction()->isEnabled());
    EXPECT_EQ(journalBytes().count('\n'), 2) << "the header and the one exercise begun";
}

// A note on the exercise just ended goes into its journal line, quoted where it needs to be, and
// can be written again; after another program's line, it is refused, and Begin leaves nothing
// to note.
TEST_F(DailyPractice, ANoteGoesIntoTheLineOfTheExerciseJustEnded)
{
    EXPECT_FALSE(window->NoteItem->isEnabled());
    startOrStop();
    tick(3);
    startOrStop();
    ASSERT_TRUE(window->NoteItem->isEnabled());
    const auto note = [this](const QString& text) {
        QTimer::singleShot(0, [text] {
            auto* dialog = qobject_cast<NoteDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->Text->setText(text);
            dialog->accept();
        });
        window->NoteItem->trigger();
        journalWritten();
    };
    note(QString::fromUtf8("  Calm, \"warm\"   hands "));
    EXPECT_TRUE(
        lastLine().endsWith(",beginner,10,7,3,0,,stop,10,0,,,,,,\"Calm, \"\"warm\"\" hands\""))
        << lastLine().toStdString();
    note("Calm");
    EXPECT_TRUE(lastLine().endsWith(",stop,10,0,,,,,,Calm")) << lastLine().toStdString();
    const JournalReading read =
        readJournal(programFolder.filePath(JournalFileName), QDate::currentDate());
    ASSERT_EQ(read.contents.entries.size(), 1u);
    EXPECT_EQ(read.contents.entries[0].note, "Calm");
    EXPECT_EQ(read.contents.skippedLines, 0);

    QFile journal(programFolder.filePath(JournalFileName));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("2026-12-16T07:30:05+03:00,beginner,12,7,600,55\n");
    journal.close();
    note("Tired");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "The note was not added: another exercise was journalled after this one.");
    EXPECT_TRUE(lastLine().endsWith(",600,55"));

    startOrStop();
    EXPECT_FALSE(window->NoteItem->isEnabled());
}

} // namespace
