// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QAction>
#include <QLabel>

#include "core/colors.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timepicker.h"
#include "window/beginner.h"
#include "window/profi.h"

namespace {

// Tests how the window behaves in Profi mode: what changes on entering and leaving it, how its two
// pickers limit each other, and what a change does to a running exercise. The expected numbers
// divide a RAD into 2 seconds, then whole periods, then a remainder, shown by Gauge1, Gauge2 and
// Gauge3 in that order. A value given through userSets runs the picker's handler, while
// setTimeOfDay changes only the picker until a handler reads it, so the order of these calls
// matters.
class Profi : public WindowTest
{
protected:
    // The expected widths share one scale: whole pixels per second times the maximum, plus 3. For
    // maxima 2, 7 and 0 at 79 pixels a second that gives 161, 556 and 3.
    void gaugesAre(std::array<int, 3> widths, std::array<int, 3> maxima)
    {
        const Gauge* gauges[] = {window->Gauge1, window->Gauge2, window->Gauge3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(gauges[i]->width(), widths[i]) << "Gauge" << i + 1;
            EXPECT_EQ(gauges[i]->MaxValue(), maxima[i]) << "Gauge" << i + 1;
        }
    }
};

TEST_F(Profi, EnteringTheModeStartsFromThePeriodBeginnerShowed)
{
    // Below the 9 seconds that a period of 7 needs, so that the switch has to raise it.
    userSets(window->PDAPicker, 5);
    window->ProfiItem->trigger();
    EXPECT_TRUE(window->ProfiItem->isChecked());
    EXPECT_FALSE(window->BeginnerItem->isChecked());
    EXPECT_TRUE(window->ExhTimeLabel->isEnabled());
    EXPECT_TRUE(window->Period->isEnabled());
    EXPECT_EQ(window->ExhalationSeconds, 7);
    // The RAD survives the switch, raised to the period and 2 seconds: one unit, no final unit.
    EXPECT_EQ(window->PDAPicker->seconds(), 9);
    EXPECT_EQ(window->PDASeconds, 9);
    EXPECT_EQ(window->Gauge1->x(), 5);
    EXPECT_EQ(window->Gauge2->x(), 5);
    EXPECT_EQ(window->Gauge3->x(), 5);
    gaugesAre({161, 556, 3}, {2, 7, 0});
    EXPECT_EQ(window->ProgressProc, ProfiProgress);
    EXPECT_EQ(window->LightsProc, ProfiLights);
    EXPECT_EQ(window->SoundProc, ProfiSounds);
    // Second 0 is an inhalation second in this mode.
    EXPECT_EQ(window->Shape1->fillColor(), QColor(Colors::Yellow));

    // Choosing it again changes nothing.
    window->PDAPicker->setTimeOfDay(SecondsToTime(40));
    window->ProfiItem->trigger();
    EXPECT_TRUE(window->ProfiItem->isChecked());
    // The picker was set to 40 without its handler, so a second run of the mode's entry would have
    // taken 40 here.
    EXPECT_EQ(window->PDASeconds, 9);
}

TEST_F(Profi, BothPickersRunItsHandlerAndBeginnerTakesTheRadPickerBack)
{
    window->ProfiItemClick(window.get());
    userSets(window->Period, 3);
    userSets(window->PDAPicker, 10);
    EXPECT_EQ(window->ExhalationSeconds, 3);
    // The third maximum is what whole periods leave over: (10 - 2) mod 3 = 2.
    gaugesAre({373, 558, 373}, {2, 3, 2});

    window->BeginnerItem->trigger();
    EXPECT_TRUE(window->BeginnerItem->isChecked());
    EXPECT_FALSE(window->ProfiItem->isChecked());
    EXPECT_FALSE(window->Period->isEnabled());
    // The user's 3 is dropped on leaving the mode, and the period is 7 again.
    EXPECT_EQ(window->Period->seconds(), 7);
    EXPECT_EQ(window->ExhalationSeconds, 7);
    EXPECT_EQ(window->Gauge2->x(), 75);
    EXPECT_EQ(window->Gauge3->x(), 75);
    EXPECT_EQ(window->ProgressProc, BeginnerProgress);
    // The Beginner rule now holds for the RAD picker: 2 becomes 3, not the period + 2.
    userSets(window->PDAPicker, 2);
    EXPECT_EQ(window->PDASeconds, 3);
}

TEST_F(Profi, PickerBoundsAtTheDesignWidth)
{
    window->ProfiItemClick(window.get());
    struct Case
    {
        int rad, period; // as set: the RAD by the program, the period by the user
        int keptRad, keptPeriod;
    };
    // The RAD is raised to the period as asked plus 2 before the period is cut to 556: 600 gives
    // 602, not 558. It stops at 86399, the last second of a day, and a period below 2 becomes 2.
    const Case cases[] = {{10, 0, 10, 2},
                          {10, 1, 10, 2},
                          {5, 7, 9, 7},
                          {7, 5, 7, 5},
                          {480, 600, 602, 556},
                          {600, 556, 600, 556},
                          {30, 86398, 86399, 556},
                          {30, 86399, 86399, 556}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rad << " / " << c.period);
        window->PDAPicker->setTimeOfDay(SecondsToTime(c.rad));
        // Another period first, so that the one under test is a change even when the previous case
        // left the same value, as with 556. Its smallest RAD, 4, is below each RAD listed, so this
        // step raises none.
        userSets(window->Period, c.period == 2 ? 3 : 2);
        userSets(window->Period, c.period);
        EXPECT_EQ(window->PDAPicker->seconds(), c.keptRad);
        EXPECT_EQ(window->Period->seconds(), c.keptPeriod);
        EXPECT_EQ(window->PDASeconds, c.keptRad);
        EXPECT_EQ(window->ExhalationSeconds, c.keptPeriod);
        EXPECT_GE(window->Gauge3->MaxValue(), 0);
    }
    window->PDAPicker->setTimeOfDay(SecondsToTime(480));
    userSets(window->Period, 600);
    // At a period of 556 the scale is down to one pixel a second: 556 + 3 = 559.
    gaugesAre({5, 559, 47}, {2, 556, 44});
}

TEST_F(Profi, APickerChangeDuringAnExerciseRedrawsTheCurrentSecond)
{
    window->ProfiItemClick(window.get());
    userSets(window->PDAPicker, 31);
    startOrStop();
    // Past the 2 inhalation seconds, 20 is 18 seconds on: two periods of 7 and the fourth second
    // of the next.
    tick(20);
    const QColor lit = window->Shape2->fillColor();
    ASSERT_EQ(lit, QColor(Colors::Green)); // second 20: an exhalation second of unit 3

    // Lowered below the current second: every gauge full, lamps as they were.
    userSets(window->PDAPicker, 15);
    EXPECT_EQ(window->CycleSecond, 20);
    EXPECT_EQ(window->Gauge1->Progress(), 2);
    EXPECT_EQ(window->Gauge2->Progress(), 7);
    // (15 - 2) mod 7 = 6.
    EXPECT_EQ(window->Gauge3->MaxValue(), 6);
    EXPECT_EQ(window->Gauge3->Progress(), 6);
    EXPECT_EQ(window->Shape2->fillColor(), lit);
    tick();
    // Second 20 is already past the new RAD of 15, so the tick starts the next act instead of
    // reaching 21.
    EXPECT_EQ(window->CycleSecond, 1);

    // A new period takes effect at once, from the same second.
    tick(4);
    userSets(window->Period, 2);
    EXPECT_EQ(window->CycleSecond, 5);
    EXPECT_EQ(window->Gauge2->MaxValue(), 2);
    // Second 5 is 3 seconds past the inhalation: one period of 2, then the first second of
    // another.
    EXPECT_EQ(window->Gauge2->Progress(), 1);
    EXPECT_EQ(window->Shape2->fillColor(), QColor(Colors::Green));
}

} // namespace
