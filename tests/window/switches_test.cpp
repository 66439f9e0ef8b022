// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "core/colors.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"

namespace {

// The window's switches are triggered between simulated seconds and the widgets are then read
// back. Tests advance time with tick(), so the seconds they expect are sums of the ticks since
// Start. A second fixture shows and activates windows, with cue files laid out in temporary
// folders, and reads the recorded message boxes and the sounds' mark to see whether missing files
// were noticed.
class Switches : public WindowTest
{
protected:
    QList<Lamp*> lamps() const
    {
        return {window->Shape1, window->Shape2, window->Shape3, window->Shape4};
    }
    QList<QLabel*> phaseLabels() const
    {
        return {window->InhLabel, window->ExhLabel, window->AirSuckLabel, window->DrawInLabel};
    }
    QList<Gauge*> gauges() const { return {window->Gauge1, window->Gauge2, window->Gauge3}; }
};

TEST_F(Switches, LampsOffGoSilverWithGrayOutlinesAndStayDarkUntilSwitchedOn)
{
    // With 30 set, one act holds all the checks up to its last second: the ticks add up as 12 + 2
    // + 1 + 1 + 14 = 30.
    userSets(window->PDAPicker, 30);
    startOrStop();
    tick(12);
    window->LightsItem->trigger();
    EXPECT_FALSE(window->LightsItem->isChecked());
    for (const Lamp* lamp : lamps()) {
        EXPECT_EQ(lamp->fillColor(), QColor(Colors::Silver));
        EXPECT_EQ(lamp->outlineColor(), QColor(Colors::Gray));
    }
    for (const QLabel* label : phaseLabels())
        EXPECT_FALSE(label->isEnabled());
    tick(2);
    EXPECT_EQ(litLamp(), 0);

    // Back on at second 14, inside a middle unit: nothing lights until its push second.
    window->LightsItem->trigger();
    EXPECT_TRUE(window->LightsItem->isChecked());
    for (const Lamp* lamp : lamps())
        EXPECT_EQ(lamp->outlineColor(), QColor(Colors::Black));
    for (const QLabel* label : phaseLabels())
        EXPECT_TRUE(label->isEnabled());
    EXPECT_EQ(litLamp(), 0);
    tick();
    EXPECT_EQ(litLamp(), 0);
    tick();
    EXPECT_EQ(window->CycleSecond, 16);
    EXPECT_EQ(litLamp(), 3);

    // On at the act's last second: the draw-in lamp at once.
    tick(14);
    ASSERT_EQ(window->CycleSecond, 30);
    // Off and on again with no tick between, so the lamp can only come from the redraw that the
    // switch itself does.
    window->LightsItem->trigger();
    window->LightsItem->trigger();
    EXPECT_EQ(litLamp(), 4);

    // Off, a new Start lights nothing.
    window->LightsItem->trigger();
    // The act is still running here, so the first call stops it and the second is the new Start.
    startOrStop();
    startOrStop();
    EXPECT_EQ(litLamp(), 0);
}

TEST_F(Switches, GaugesOffEmptyAndGreyAndOnShowTheCurrentSecondAtOnce)
{
    startOrStop();
    tick(4);
    startOrStop(); // stopped: the switch still redraws
    window->ProgressItem->trigger();
    for (const Gauge* gauge : gauges()) {
        EXPECT_EQ(gauge->Progress(), 0);
        EXPECT_EQ(gauge->BackColor(), QColor(Colors::Silver));
        EXPECT_EQ(gauge->ForeColor(), QColor(Colors::Gray));
    }
    window->ProgressItem->trigger();
    // Four ticks ran before the stop and none since, so the 4 outlives the time the gauges stood
    // empty.
    EXPECT_EQ(window->Gauge1->Progress(), 4);
    for (const Gauge* gauge : gauges()) {
        EXPECT_EQ(gauge->BackColor(), QColor(Colors::White));
        EXPECT_EQ(gauge->ForeColor(), QColor(Colors::Navy));
    }
}

TEST_F(Switches, TimeDisplaysOffShowTheZeroTimeGreyedAndOnTheCurrentValue)
{
    startOrStop();
    tick(13);
    window->TimeItem->trigger();
    window->SecondsItem->trigger();
    for (const TimeDisplay* shower : {window->TimeShower, window->CycleShower}) {
        EXPECT_EQ(shower->text(), "0:00:00");
        EXPECT_FALSE(shower->isEnabled());
    }
    tick(); // skipped while off
    EXPECT_EQ(window->TimeShower->text(), "0:00:00");
    window->TimeItem->trigger();
    window->SecondsItem->trigger();
    // The fourteenth tick came while the displays were off, yet it counts: only the writing was
    // skipped. The cycle's own count has started over by now, hence 4 and not 14.
    EXPECT_EQ(window->TimeShower->text(), "0:00:14");
    EXPECT_EQ(window->CycleShower->text(), "0:00:04");
    EXPECT_TRUE(window->TimeShower->isEnabled());
}

TEST_F(Switches, SoundsOnlyFlipTheirMark)
{
    startOrStop();
    window->SoundsItem->trigger();
    tick();
    // The whole list is compared, so no other cue may have been played; after the second flip the
    // next tick must add nothing.
    EXPECT_EQ(player.names, QStringList{"inhalation.wav"});
    window->SoundsItem->trigger();
    tick();
    EXPECT_EQ(player.names.size(), 1);
}

TEST_F(Switches, InExperiencedModeSecondZeroLightsTheInhalationLamp)
{
    window->ProfiItemClick(window.get());
    // No Start and no tick comes first: switching off and on is what makes the window draw the
    // lamp of second zero.
    window->LightsItem->trigger();
    window->LightsItem->trigger();
    EXPECT_EQ(litLamp(), 1);
}

// The window's first activation checks for the cue files in the program's folder, whatever the
// working folder is.
class Activation : public WindowTest
{
protected:
    // The base must run first, as it makes the window whose item is checked here. The working
    // folder belongs to the whole process, so it is remembered before a test changes it.
    void SetUp() override
    {
        WindowTest::SetUp();
        previousFolder = QDir::currentPath();
        window->SoundsItem->setChecked(true);
    }
    // A test may leave the process in a temporary folder that is already deleted; going back keeps
    // later tests from starting there.
    void TearDown() override
    {
        QDir::setCurrent(previousFolder);
        WindowTest::TearDown();
    }
    // Waits in the event loop until the window is active or the wait times out. A failed assertion
    // returns from this helper only, so the calling test goes on.
    void activate(QWidget* w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    QString previousFolder;
};

TEST_F(Activation, LooksForRegularCueFilesBesideTheProgramWhereverItWasStarted)
{
    const QStringList all{"inhalation.wav", "exhalation.wav", "endcycle.wav", "airsuck.wav"};
    struct Row
    {
        const char* what;
        QStringList besideProgram;
        QString folderBesideProgram;
        QStringList inWorkingFolder;
        bool warned;
    };
    // The second row would pass unwarned if the working folder were searched, and the third if a
    // mere existing name were enough.
    const Row rows[] = {
        {"all four beside the program, none where it was started", all, {}, {}, false},
        {"one missing beside the program, all four where it was started",
         all.mid(0, 3),
         {},
         all,
         true},
        {"a folder named like a cue", all.mid(0, 3), "airsuck.wav", {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir program;
        QTemporaryDir working;
        QDir::setCurrent(working.path());
        // Opening for writing creates an empty file, closed again as the temporary QFile goes.
        // Only its presence matters to these rows.
        for (const QString& name : row.besideProgram)
            QFile(program.filePath(name)).open(QIODevice::WriteOnly);
        for (const QString& name : row.inWorkingFolder)
            QFile(working.filePath(name)).open(QIODevice::WriteOnly);
        if (!row.folderBesideProgram.isEmpty())
            QDir(program.path()).mkdir(row.folderBesideProgram);
        messages.clear();
        // The files are in place before the window is made and activated, and the messages are
        // cleared before that, so the count below belongs to this row alone.
        restart(program.path());
        // The restart made a new window with a new item, so the mark set in SetUp() is gone and
        // must be set again.
        window->SoundsItem->setChecked(true);
        activate(window.get());
        EXPECT_EQ(messages.size(), row.warned ? 1u : 0u);
        EXPECT_EQ(window->SoundsItem->isChecked(), !row.warned);
        // The window goes before the temporary folders, which are deleted at the end of this
        // round.
        window.reset();
    }
}

TEST_F(Activation, MissingCueFilesWarnOnceAndSwitchTheSoundsOff)
{
    // The fixture's program folder holds no cue files.
    activate(window.get());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages[0].caption, "Warning");
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Отсутствуют звуковые файлы."));
    EXPECT_FALSE(window->SoundsItem->isChecked());

    // Coming back from another of the program's windows is an activation too.
    QWidget other;
    activate(&other);
    activate(window.get());
    // One box from each activation. The sounds were already off at the second, so the warning does
    // not hang on their mark.
    EXPECT_EQ(messages.size(), 2u);
}

// A window that has never had the focus, as a desktop's focus-stealing prevention maps it, is
// first activated by the user's click. (The offscreen platform activates every window it shows,
// so the click comes to a window not yet shown; e2e/firstclick.sh clicks a mapped one.)
TEST_F(Activation, AFirstClickOnAnInactiveWindowIsTheActivationAndWarnsBeforeItActs)
{
    // The window is looked up at each call, so the lambda clicks the one made by the latest
    // restart().
    const auto clickBegin = [this] {
        QTest::mouseClick(window->StartButton, Qt::LeftButton, {},
                          window->StartButton->rect().center());
    };
    const QString begin = QString::fromUtf8("Начать");
    const QString stop = QString::fromUtf8("Остановить");
    struct Row
    {
        const char* what;
        QStringList cueFiles;
        std::size_t warned;
        bool begunByTheFirstClick;
    };
    const Row rows[] = {
        {"a cue file missing: the box, and the click dropped", {"inhalation.wav"}, 1, false},
        {"every cue file there: the click begins",
         {"inhalation.wav", "exhalation.wav", "endcycle.wav", "airsuck.wav"},
         0,
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir program;
        for (const QString& name : row.cueFiles)
            QFile(program.filePath(name)).open(QIODevice::WriteOnly);
        messages.clear();
        restart(program.path());
        window->SoundsItem->setChecked(true);
        // The window is made but not shown. Were it active already, the click below would not be
        // what activates it.
        ASSERT_FALSE(window->isActiveWindow());

        clickBegin();
        EXPECT_EQ(messages.size(), row.warned);
        EXPECT_EQ(window->SoundsItem->isChecked(), row.warned == 0);
        // The button's caption tells the state: it offers to stop while an act runs and to begin
        // otherwise. A dropped click leaves it offering to begin.
        EXPECT_EQ(window->StartButton->text(), row.begunByTheFirstClick ? stop : begin);
        EXPECT_EQ(litLamp(), row.begunByTheFirstClick ? 1 : 0);

        // The next click is an ordinary one, and the activation that follows warns no more.
        clickBegin();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_EQ(messages.size(), row.warned);
        // The opposite of the caption after the first click: where that one was dropped this click
        // begins, and where it began this one stops.
        EXPECT_EQ(window->StartButton->text(), row.begunByTheFirstClick ? begin : stop);
        window.reset();
    }
}

} // namespace
