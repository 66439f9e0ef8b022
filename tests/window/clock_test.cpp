// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <new>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "../common/builtprogram.h"
#include "core/colors.h"
#include "modes/breathing.h"
#include "sound/sdlcueplayer.h"
#include "texts/texttable.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"

namespace {

// Runs the window in English, so that the button can be compared with Begin and Stop, and gives
// short readings of its state. The language is set after the base set-up, because it needs the
// window.
class Clock : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->SetLanguage(EnglishBase);
    }

    // The button's Tag is what tells a running exercise, 1, from a stopped one, 0.
    bool running() const { return window->StartButton->Tag == 1; }
    bool userMenuEnabled() const { return window->UserItem->menuAction()->isEnabled(); }
    // Lamps are numbered from 1 to 4, as litLamp() counts them. There is no range check, so
    // another number would read outside the array.
    QColor lamp(int i) const
    {
        const Lamp* lamps[] = {window->Shape1, window->Shape2, window->Shape3, window->Shape4};
        return lamps[i - 1]->fillColor();
    }
};

TEST_F(Clock, TheWorkedTraceOfAnActOfTenSeconds)
{
    // The rows below hold only for a RAD of 10, so the test ends here if the opening value
    // changes.
    ASSERT_EQ(window->PDASeconds, 10);
    startOrStop();
    EXPECT_EQ(window->CycleSecond, 0);
    EXPECT_EQ(window->TimeShower->text(), "0:00:00");
    EXPECT_EQ(window->CycleShower->text(), "0:00:00");
    EXPECT_FALSE(userMenuEnabled());
    EXPECT_EQ(window->StartButton->text(), "Stop");
    EXPECT_EQ(window->Gauge1->Progress(), 0);
    EXPECT_EQ(lamp(1), QColor(Colors::Yellow));
    EXPECT_EQ(litLamp(), 1);
    EXPECT_TRUE(running());

    struct Row
    {
        int cycleSecond;
        const char* total;
        const char* cycle;
        int lit;
    };
    // After second 10 the cycle goes to 1, not to 0, while the total runs on: tick 11 shows
    // 0:00:11 and 0:00:01. Second 0 is seen only right after Begin. The lamps follow: 1 for
    // seconds 1 and 2, 2 for 3 to 9, 4 for 10.
    const Row rows[] = {
        {1, "0:00:01", "0:00:01", 1},  {2, "0:00:02", "0:00:02", 1}, {3, "0:00:03", "0:00:03", 2},
        {4, "0:00:04", "0:00:04", 2},  {5, "0:00:05", "0:00:05", 2}, {6, "0:00:06", "0:00:06", 2},
        {7, "0:00:07", "0:00:07", 2},  {8, "0:00:08", "0:00:08", 2}, {9, "0:00:09", "0:00:09", 2},
        {10, "0:00:10", "0:00:10", 4}, {1, "0:00:11", "0:00:01", 1}, {2, "0:00:12", "0:00:02", 1}};
    int tickNo = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "tick " << ++tickNo);
        tick();
        EXPECT_EQ(window->CycleSecond, row.cycleSecond);
        EXPECT_EQ(window->TimeShower->text(), row.total);
        EXPECT_EQ(window->CycleShower->text(), row.cycle);
        // An act of 10 seconds fits in the first gauge, so its progress equals the second of the
        // cycle.
        EXPECT_EQ(window->Gauge1->Progress(), row.cycleSecond);
        EXPECT_EQ(litLamp(), row.lit);
    }

    // Stop frees the menu and the button but resets no display; the checks after tick 13 find the
    // values of tick 12 still there.
    startOrStop();
    EXPECT_TRUE(userMenuEnabled());
    EXPECT_EQ(window->StartButton->text(), "Begin");
    EXPECT_FALSE(running());

    tick(); // tick 13: only the caption changes
    EXPECT_EQ(window->CycleSecond, 2);
    EXPECT_EQ(window->TimeShower->text(), "0:00:12");
    EXPECT_EQ(window->CycleShower->text(), "0:00:02");
    EXPECT_EQ(window->Gauge1->Progress(), 2);
    EXPECT_EQ(litLamp(), 1);
    EXPECT_TRUE(
        QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d$").match(window->windowTitle()).hasMatch())
        << window->windowTitle().toStdString();
    // No sounds were switched on, so no file was touched.
    EXPECT_TRUE(player.names.isEmpty());
}

TEST_F(Clock, StartAgainBeginsFromZeroAndPlaysEachSecondsCueFromTheProgramFolder)
{
    window->SoundsItem->setChecked(true);
    startOrStop();
    tick(7);
    startOrStop();
    startOrStop();
    // Begin does the resetting, not Stop: second 7 would otherwise still be showing.
    EXPECT_EQ(window->CycleSecond, 0);
    EXPECT_EQ(window->TimeShower->text(), "0:00:00");
    EXPECT_EQ(window->Gauge1->Progress(), 0);
    // Forgets the cues of the first seven ticks, so the list below holds just the eleven that
    // follow.
    player.names.clear();
    // Seconds 1 and 2 are the inhalation, 3 to 9 the exhalation, 10 the end of the act, and the
    // eleventh tick is second 1 of the next.
    tick(11);
    EXPECT_EQ(player.names,
              QStringList({"inhalation.wav", "inhalation.wav", "exhalation.wav", "exhalation.wav",
                           "exhalation.wav", "exhalation.wav", "exhalation.wav", "exhalation.wav",
                           "exhalation.wav", "endcycle.wav", "inhalation.wav"}));
    EXPECT_EQ(player.paths.last(), programFolder.filePath("inhalation.wav"));
}

TEST_F(Clock, LoweringTheRadBelowTheCurrentSecondStartsANewActAtTheNextTick)
{
    startOrStop();
    tick(8);
    userSets(window->PDAPicker, 5);
    EXPECT_EQ(window->CycleSecond, 8); // the change itself leaves the second alone
    // Second 8 lies beyond the new act of 5, so the gauge is held at its maximum instead of
    // running over.
    EXPECT_EQ(window->Gauge1->Progress(), 5);
    EXPECT_EQ(window->Gauge1->MaxValue(), 5);
    tick();
    EXPECT_EQ(window->CycleSecond, 1);
    EXPECT_EQ(window->Gauge1->Progress(), 1);
    // The act starts over, but the total doesn't: 8 ticks before the change and one after it make
    // 9.
    EXPECT_EQ(window->TimeShower->text(), "0:00:09");

    // Raising it lets the current act run on to the new length.
    tick(2);
    userSets(window->PDAPicker, 12);
    // Two ticks brought the second from 1 to 3, so nine more reach 12, the last second of the
    // longer act, and the tick after them wraps to 1.
    tick(9);
    EXPECT_EQ(window->CycleSecond, 12);
    tick();
    EXPECT_EQ(window->CycleSecond, 1);
}

TEST_F(Clock, Rad30LoweredTo15OnSecond20ShowsFullGaugesAndWaitsForTheNextTick)
{
    userSets(window->PDAPicker, 30);
    window->SoundsItem->setChecked(true);
    startOrStop();
    tick(20);
    player.names.clear();
    userSets(window->PDAPicker, 15);
    // An act of 15 is split into 9 and 6. Second 20 is past both, so both gauges are full.
    EXPECT_EQ(window->Gauge1->Progress(), 9);
    EXPECT_EQ(window->Gauge1->MaxValue(), 9);
    EXPECT_EQ(window->Gauge2->Progress(), 6);
    EXPECT_EQ(window->Gauge2->MaxValue(), 6);
    EXPECT_EQ(litLamp(), 2);
    // Redrawing for the new RAD plays no cue; the next one comes with the tick.
    EXPECT_TRUE(player.names.isEmpty());
    tick();
    EXPECT_EQ(window->CycleSecond, 1);
    EXPECT_EQ(player.names, QStringList{"inhalation.wav"});
}

TEST_F(Clock, ACueThatCannotPlayStopsTheExerciseBeforeItsBox)
{
    window->SoundsItem->setChecked(true);
    player.fail = true;
    // The starting values are ones the checks below reject, so the test also fails if the box
    // never opens and the function is never called.
    bool runningUnderBox = true;
    QString cycleUnderBox;
    QColor lampUnderBox;
    int gaugeUnderBox = -1;
    // Called while the message box counts as open. It captures the locals by reference, so it must
    // not be called after this test has returned.
    whileBoxOpen = [&] {
        runningUnderBox = running();
        // The failing second is already drawn while the box is open.
        cycleUnderBox = window->CycleShower->text();
        lampUnderBox = shownColour(window->Shape1);
        gaugeUnderBox = window->Gauge1->percent();
        tick(3); // the timer goes on ticking under the box
    };
    startOrStop();
    // Begin draws second 0 without a cue, so the failure comes with this first tick.
    tick();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_EQ(messages[0].caption, "Error");
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Ошибка воспроизведения звука."));
    EXPECT_FALSE(runningUnderBox);
    EXPECT_EQ(cycleUnderBox, "0:00:01");
    EXPECT_EQ(lampUnderBox, QColor(Colors::Yellow));
    // Second 1 of 10 is 10 percent.
    EXPECT_EQ(gaugeUnderBox, 10);
    EXPECT_EQ(player.names.size(), 1); // the ticks under the box tried no further cue
    // The second was drawn before its cue failed, and stays.
    EXPECT_EQ(window->CycleSecond, 1);
    EXPECT_EQ(window->CycleShower->text(), "0:00:01");
    EXPECT_EQ(window->Gauge1->Progress(), 1);
    EXPECT_EQ(litLamp(), 1);
    EXPECT_TRUE(userMenuEnabled());
    EXPECT_EQ(window->StartButton->text(), "Begin");
    // The failure stops the exercise but leaves the sounds switched on, which is why the next
    // Begin runs into it again.
    EXPECT_TRUE(window->SoundsItem->isChecked());

    // A new Begin tries again from its first tick.
    whileBoxOpen = nullptr;
    startOrStop();
    tick();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(player.names.size(), 2);
}

TEST_F(Clock, ACueThatFailsForWantOfMemoryStopsTheExerciseWithOneBox)
{
    // The real player, out of memory: once, the general guard showed a box every second and
    // the exercise ran on.
    SdlCuePlayer sdl;
    // Each allocation that goes through the hook throws, as it would with no memory left.
    sdl.setAllocationHook([](std::size_t) { throw std::bad_alloc(); });
    cuePlayer = &sdl;
    // Played from the program's folder; the journal stays in the test's own.
    settingsFolder = programFolder.path();
    // The player and the folder are set first, so that they are in place when the window is
    // brought up again.
    restart(builtProgramFolder());
    window->SoundsItem->setChecked(true);
    startOrStop();
    tick(3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Ошибка воспроизведения звука."));
    EXPECT_FALSE(running());
    // Three ticks were made, but the first one stopped the exercise, so the second stays at 1 and
    // there is one box, not three.
    EXPECT_EQ(window->CycleSecond, 1);
    // The player is a local and is destroyed when the test returns, before the fixture's members.
    // The window goes first, so that it isn't left with a pointer to a dead player.
    window.reset();
}

TEST_F(Clock, AMissingPushCueStopsOnlyActsThatHavePushSeconds)
{
    window->SoundsItem->setChecked(true);
    player.missing = QStringList{"airsuck.wav"};
    startOrStop();
    // Three whole acts, none of which asks for the missing file.
    tick(30); // acts of 10 seconds have no push second
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(running());

    startOrStop();
    userSets(window->PDAPicker, 15);
    startOrStop();
    // With a RAD of 15 the first push second is 9. The exercise stops there, and the other three
    // ticks leave the second alone.
    tick(12);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(window->CycleSecond, 9);
    EXPECT_FALSE(running());
}

TEST_F(Clock, TheCaptionKeepsShowingTheTimeWhileTheCueErrorBoxIsOpen)
{
    // The failing second comes from the window's own timer, as in the program.
    window->SoundsItem->setChecked(true);
    player.fail = true;
    bool ticked = false;
    whileBoxOpen = [&] {
        // Emptied here, so the time found at the end must have been written by a tick that came
        // while the box was open.
        window->setWindowTitle(QString());
        QSignalSpy ticks(window->Timer, &QTimer::timeout);
        // Runs an event loop inside the handler of the failing tick, as an open box does, and
        // needs two more timeouts from the same timer. After 5 seconds it gives up, and ticked
        // stays false.
        ticked = QTest::qWaitFor([&] { return ticks.size() >= 2; }, 5000);
    };
    startOrStop();
    // A tick each millisecond instead of each second, to keep the test short.
    window->Timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 5000));
    window->Timer->stop();
    EXPECT_TRUE(ticked) << "no tick came while the box was open";
    EXPECT_TRUE(
        QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d$").match(window->windowTitle()).hasMatch())
        << window->windowTitle().toStdString();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(running());
}

TEST_F(Clock, TheTotalTimeStaysExactHoweverLongTheExercise)
{
    // Only the caption and the counters work on the way; the total display is switched on to
    // read it at each checkpoint, then off again.
    for (QAction* item : {window->SecondsItem, window->LightsItem, window->ProgressItem})
        item->trigger();
    window->TimeItem->trigger();
    startOrStop();
    struct Row
    {
        long long ticks;
        const char* shown;
    };
    // The display shows the total without its whole days: 10,000,000 seconds are 115 days and
    // 64,000 seconds, which is 17:46:40. The rows must go up, since done carries over from one to
    // the next and ticks can't be taken back.
    const Row rows[] = {
        {50LL * 86400 + 59, "0:00:59"}, {60LL * 86400 - 1, "23:59:59"},
        {60LL * 86400 + 1, "0:00:01"},  {100LL * 86400 + 43200, "12:00:00"},
        {10'000'000, "17:46:40"},
    };
    long long done = 0;
    for (const Row& row : rows) {
        // Calls the handler directly, without waiting for the timer, so that ten million seconds
        // pass in a short time.
        for (; done < row.ticks; ++done)
            window->TimerTimer(window->Timer);
        window->TimeItem->trigger();
        EXPECT_EQ(window->TimeShower->text(), row.shown) << row.ticks << " ticks";
        window->TimeItem->trigger();
    }
    // TotalTime is in days. The comparison is exact on purpose: adding 1/86400 again and again
    // would gather rounding errors over this many ticks.
    EXPECT_EQ(window->TotalTime * SecondsPerDay, 10'000'000.0);
}

TEST_F(Clock, EachLightingPaintsItsOwnLampInItsColourAndTheOthersSilver)
{
    struct Row
    {
        Lighting lighting;
        QRgb shape1, shape2, shape3, shape4;
    };
    using namespace Colors;
    const Row rows[] = {
        {Lighting::Inhalation, Yellow, Silver, Silver, Silver},
        {Lighting::Exhalation, Silver, Green, Silver, Silver},
        {Lighting::Push, Silver, Silver, Red, Silver},
        {Lighting::DrawIn, Silver, Silver, Silver, Navy},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.lighting));
        // Called without an exercise, so only this call can have set the colours. Each row starts
        // from the lamp the row before it lit, which shows that the old lamp is put out.
        window->light(row.lighting);
        EXPECT_EQ(shownColour(window->Shape1), QColor(row.shape1));
        EXPECT_EQ(shownColour(window->Shape2), QColor(row.shape2));
        EXPECT_EQ(shownColour(window->Shape3), QColor(row.shape3));
        EXPECT_EQ(shownColour(window->Shape4), QColor(row.shape4));
    }
}

TEST_F(Clock, TheCaptionShowsTheTimeOfDayWhileStopped)
{
    const QRegularExpression timeOfDay("^\\d{1,2}:\\d\\d:\\d\\d$");
    // From creation on,
    EXPECT_TRUE(timeOfDay.match(window->windowTitle()).hasMatch());
    // on every tick before the first exercise,
    window->setWindowTitle(QString());
    // The caption was emptied just before, so a tick that left it alone would fail the match.
    tick();
    EXPECT_TRUE(timeOfDay.match(window->windowTitle()).hasMatch());
    // and after Stop.
    startOrStop();
    tick(2);
    startOrStop();
    window->setWindowTitle(QString());
    tick();
    EXPECT_TRUE(timeOfDay.match(window->windowTitle()).hasMatch());
}

class LocaleClock : public Clock
{
protected:
    void SetUp() override
    {
        // Must come before the set-up, which makes the window and its first caption.
        systemTimeFormat = true;
        Clock::SetUp();
    }
};

TEST_F(LocaleClock, TheCaptionAndTheDisplaysShowSecondsUnderARealLocale)
{
    if (QLocale::system().name() == QStringLiteral("C"))
        GTEST_SKIP() << "the C locale's short and long formats coincide; run again under real "
                        "locales by window.locale.en_US.UTF-8 and window.locale.ru_RU.UTF-8";
    // Not anchored, unlike the patterns above, as a locale may put an AM or PM mark beside the
    // time.
    const QRegularExpression withSeconds("\\d:\\d\\d:\\d\\d");
    EXPECT_TRUE(withSeconds.match(window->windowTitle()).hasMatch())
        << window->windowTitle().toStdString();
    startOrStop();
    tick(7);
    // The hour is left out of the comparison: a 12-hour locale writes 12:00:07 where others write
    // 0:00:07 or 00:00:07.
    EXPECT_TRUE(window->CycleShower->text().contains(QStringLiteral(":00:07")))
        << window->CycleShower->text().toStdString();
    EXPECT_TRUE(window->TimeShower->text().contains(QStringLiteral(":00:07")));
    EXPECT_TRUE(window->PDAPicker->text().contains(QStringLiteral(":00:10")))
        << window->PDAPicker->text().toStdString();
}

} // namespace
