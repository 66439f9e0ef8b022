// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "core/colors.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"
#include "window/beginner.h"

namespace {

using Beginner = WindowTest;

// Pins down the state of a fresh window before any click, which other tests build on: a RAD of 10,
// a period of 7 that can't be edited, sounds off, and the Russian language.
TEST_F(Beginner, IsTheModeAWindowOpensIn)
{
    EXPECT_TRUE(window->BeginnerItem->isChecked());
    EXPECT_FALSE(window->ProfiItem->isChecked());
    EXPECT_FALSE(window->ExhTimeLabel->isEnabled());
    EXPECT_FALSE(window->Period->isEnabled());
    EXPECT_EQ(window->Period->seconds(), 7);
    EXPECT_EQ(window->ExhalationSeconds, 7);
    EXPECT_EQ(window->PDASeconds, 10);
    EXPECT_EQ(window->ProgressProc, BeginnerProgress);
    EXPECT_EQ(window->LightsProc, BeginnerLights);
    EXPECT_EQ(window->SoundProc, BeginnerSounds);

    // A gauge is 35 pixels wide for each second of its range, plus 3: the first, with 10 seconds,
    // has 10 * 35 + 3 = 353, and the two empty ones have 3. The others start 70 pixels further
    // right, which is two seconds.
    EXPECT_EQ(window->Gauge1->x(), 5);
    EXPECT_EQ(window->Gauge2->x(), 75);
    EXPECT_EQ(window->Gauge3->x(), 75);
    EXPECT_EQ(window->Gauge1->width(), 353);
    EXPECT_EQ(window->Gauge1->MaxValue(), 10);
    EXPECT_EQ(window->Gauge2->width(), 3);
    EXPECT_EQ(window->Gauge3->width(), 3);
    for (const Gauge* gauge : {window->Gauge1, window->Gauge2, window->Gauge3})
        EXPECT_EQ(gauge->Progress(), 0);
    // Second 0 makes no lamp call in this mode.
    for (const Lamp* lamp : {window->Shape1, window->Shape2, window->Shape3, window->Shape4})
        EXPECT_EQ(lamp->fillColor(), QColor(Colors::Silver));

    EXPECT_TRUE(window->TimeItem->isChecked());
    EXPECT_TRUE(window->SecondsItem->isChecked());
    EXPECT_TRUE(window->LightsItem->isChecked());
    EXPECT_TRUE(window->ProgressItem->isChecked());
    EXPECT_FALSE(window->SoundsItem->isChecked());
    EXPECT_TRUE(window->RussianItem->isChecked());
    EXPECT_EQ(window->StartButton->text(), QString::fromUtf8("Начать"));
    EXPECT_EQ(window->StartButton->Tag, 0);
    // The caption is the time of day from the start.
    EXPECT_TRUE(
        QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d$").match(window->windowTitle()).hasMatch())
        << window->windowTitle().toStdString();
}

TEST_F(Beginner, ControlsStandWhereTheyAreDrawn)
{
    EXPECT_EQ(window->MapGroupBox->geometry(), QRect(6, 168, 569, 317));
    EXPECT_EQ(window->PDAPicker->geometry(), QRect(8, 32, 87, 21));
    EXPECT_EQ(window->Period->geometry(), QRect(100, 32, 85, 21));
    EXPECT_EQ(window->StartButton->geometry(), QRect(58, 66, 83, 25));
    EXPECT_EQ(window->TimeShower->geometry(), QRect(2, 15, 187, 44));
    EXPECT_EQ(window->CycleShower->geometry(), QRect(2, 15, 369, 148));
    EXPECT_EQ(window->Shape3->geometry(), QRect(326, 10, 63, 61));
    EXPECT_EQ(window->Gauge3->y(), 254);
    EXPECT_EQ(window->Gauge3->height(), 51);
    // The right-hand phase labels wrap within their width and take the wrapped height.
    EXPECT_EQ(window->AirSuckLabel->pos(), QPoint(396, 14));
    EXPECT_EQ(window->AirSuckLabel->width(), 167);
    // Compared with a label of another height rather than with a number, as the wrapped height
    // depends on the font.
    EXPECT_GT(window->AirSuckLabel->height(), window->InhLabel->height());
    EXPECT_EQ(window->InhLabel->pos(), QPoint(24, 16));
    // Sizes in pixels, so the result doesn't change with the screen's resolution.
    EXPECT_EQ(window->CycleShower->font().pixelSize(), 96);
    EXPECT_EQ(window->InhLabel->font().pixelSize(), 16);
    EXPECT_TRUE(window->InhLabel->font().bold());
}

TEST_F(Beginner, TheRadPickerTakesWholeSecondsFromThreeOn)
{
    struct Case
    {
        int entered, kept, gauge1Width, gauge1Max;
    };
    // Entries below 3 are raised to 3. Up to 14 the first gauge takes the whole act, 14 * 35 + 3 =
    // 493; from 15 on it keeps the first 9 seconds, 9 * 35 + 3 = 318, however long the act.
    for (const Case c : {Case{0, 3, 108, 3},
                         {1, 3, 108, 3},
                         {2, 3, 108, 3},
                         {3, 3, 108, 3},
                         {14, 14, 493, 14},
                         {15, 15, 318, 9},
                         {60, 60, 318, 9},
                         {3600, 3600, 318, 9}}) {
        SCOPED_TRACE(c.entered);
        userSets(window->PDAPicker, c.entered == 3 ? 4 : 3); // make the next set a change
        userSets(window->PDAPicker, c.entered);
        EXPECT_EQ(window->PDAPicker->seconds(), c.kept);
        EXPECT_EQ(window->PDASeconds, c.kept);
        EXPECT_EQ(window->Gauge1->width(), c.gauge1Width);
        EXPECT_EQ(window->Gauge1->MaxValue(), c.gauge1Max);
    }
    userSets(window->PDAPicker, 22);
    // 22 seconds are split into 9, 7 and 6, so the second gauge is 7 * 35 + 3 = 248 wide and the
    // third 6 * 35 + 3 = 213.
    EXPECT_EQ(window->Gauge2->width(), 248);
    EXPECT_EQ(window->Gauge3->width(), 213);
    EXPECT_EQ(window->Gauge3->MaxValue(), 6);
}

TEST_F(Beginner, DigitsTypedIntoAFieldMakeOneValue)
{
    // The lone first digit must not be taken, and raised to 3, before the second comes.
    window->show();
    window->PDAPicker->setFocus();
    // With the seconds selected, the typed digits replace them instead of landing in the hours.
    window->PDAPicker->setSelectedSection(QDateTimeEdit::SecondSection);
    QTest::keyClicks(window->PDAPicker, "15");
    // Had the 1 been taken by itself, it would have become 3 and the 5 would have been added to
    // that.
    EXPECT_EQ(window->PDASeconds, 15);
    EXPECT_EQ(window->PDAPicker->seconds(), 15);
}

TEST_F(Beginner, OnlyTheUsersEditsRunTheChangeHandler)
{
    // A time set by the program changes the picker alone: PDASeconds stays at 10 until the user
    // edits the field.
    window->PDAPicker->setTimeOfDay(SecondsToTime(25));
    EXPECT_EQ(window->PDASeconds, 10);

    // Choosing the mode in force changes nothing: no handler, no re-layout; the click leaves
    // the mark as it was.
    window->BeginnerItem->trigger();
    EXPECT_TRUE(window->BeginnerItem->isChecked());
    EXPECT_EQ(window->PDASeconds, 10);
    EXPECT_EQ(window->Gauge1->width(), 353);
}

TEST_F(Beginner, ARadChangedWhileStoppedRedrawsTheSecondItStoppedAt)
{
    userSets(window->PDAPicker, 30);
    startOrStop();
    tick(12);
    startOrStop();
    userSets(window->PDAPicker, 29);
    // Stopping keeps the second, and the new RAD is drawn for it at once, without a tick. Second
    // 12 fills the first gauge's 9 and 3 of the second. From 9, steps of 7 reach 16 and 23, which
    // leaves 6 of the 29 seconds for the third.
    EXPECT_EQ(window->CycleSecond, 12);
    EXPECT_EQ(window->Gauge1->Progress(), 9);
    EXPECT_EQ(window->Gauge2->Progress(), 3);
    EXPECT_EQ(window->Gauge3->MaxValue(), 6);
}

} // namespace
