// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "../common/printqstring.h"
#include "breathedexercise.h"
#include "lengthening/lengthener.h"
#include "texts/texttable.h"

// RAD 5 raised by 1 every 2 acts up to 7: each rise asked for on the last second of the second
// act, as the window applies it at the boundary; the new RAD announced once at the first second
// of the act it rose for; the rise that lands on the target the last one asked for.
TEST(Lengthener, AsksForEachRiseAtTheActsLastSecondUpToTheTarget)
{
    Lengthener lengthener;
    lengthener.setLanguage(EnglishBase);
    lengthener.setSetting(Lengthening::of(1, 2, 7));
    EXPECT_EQ(lengthener.text(), "Lengthening: +1 s every 2 acts up to 0:00:07");
    QSignalSpy rises(&lengthener, &Lengthener::riseRequested);
    QSignalSpy told(&lengthener, &Lengthener::announce);

    BreathedExercise breathed(5);
    // As the window wires them: the exercise tells the RAD it lays out, and takes each rise.
    QObject::connect(&breathed.exercise, &Exercise::radChanged, &lengthener,
                     &Lengthener::radChanged);
    QObject::connect(&lengthener, &Lengthener::riseRequested, &breathed.exercise,
                     [&](int rise) { breathed.exercise.setRadAtNextAct(rise); });
    lengthener.started(5);
    EXPECT_EQ(lengthener.text(), "RAD 0:00:05 → 0:00:06 in 2 acts");
    struct Row
    {
        int second;
        int rises;
        const char* text;
    };
    // Acts of 5, 5, 6, 6, 7 and 7 seconds.
    const Row rows[] = {
        {5, 0, "RAD 0:00:05 → 0:00:06 in 1 act"},
        {10, 1, "RAD 0:00:05 → 0:00:06 from the next act"},
        {11, 1, "RAD 0:00:06 → 0:00:07 in 2 acts"},
        {22, 2, "RAD 0:00:06 → 0:00:07 from the next act"},
        {23, 2, "RAD 0:00:07, target reached"},
        {36, 2, "RAD 0:00:07, target reached"},
    };
    int second = 0;
    for (const Row& row : rows) {
        while (second < row.second) {
            lengthener.second(breathed.next());
            ++second;
        }
        EXPECT_EQ(rises.count(), row.rises) << "second " << row.second;
        EXPECT_EQ(lengthener.text(), QString::fromUtf8(row.text)) << "second " << row.second;
    }
    ASSERT_EQ(rises.count(), 2);
    EXPECT_EQ(rises.at(0).at(0).toInt(), 6);
    EXPECT_EQ(rises.at(1).at(0).toInt(), 7);
    ASSERT_EQ(told.count(), 2);
    EXPECT_EQ(told.at(0).at(0).toString(), "RAD 0:00:06");
    EXPECT_EQ(told.at(1).at(0).toString(), "RAD 0:00:07");

    lengthener.ended();
    EXPECT_EQ(lengthener.text(), "Lengthening: +1 s every 2 acts up to 0:00:07");
}

// A RAD the user sets while a rise waits withdraws it, and the lengthening asks again from the
// user's RAD at the act's new last second; a RAD set by the program does not.
TEST(Lengthener, AUsersRadWithdrawsTheRiseAndTheLengtheningAsksAgainFromIt)
{
    Lengthener lengthener;
    lengthener.setLanguage(EnglishBase);
    lengthener.setSetting(Lengthening::of(2, 1, 20));
    QSignalSpy rises(&lengthener, &Lengthener::riseRequested);
    QSignalSpy withdrawn(&lengthener, &Lengthener::riseWithdrawn);
    lengthener.started(6);
    BreathedExercise breathed(6);
    for (int second = 1; second <= 6; ++second)
        lengthener.second(breathed.next());
    ASSERT_EQ(rises.count(), 1);
    EXPECT_EQ(rises.at(0).at(0).toInt(), 8);

    // On that last second the user raises the RAD to 9: the act goes on to its new end.
    lengthener.radChanged(9, true);
    EXPECT_EQ(withdrawn.count(), 1);
    EXPECT_EQ(lengthener.text(), "RAD 0:00:09 → 0:00:11 in 1 act");
    ExerciseSecond longer;
    longer.cycleSecond = 7;
    longer.radSeconds = 9;
    longer.elapsedSeconds = 7;
    lengthener.second(longer);
    EXPECT_EQ(rises.count(), 1);
    longer.cycleSecond = 9;
    longer.elapsedSeconds = 9;
    longer.actsCompleted = 1;
    lengthener.second(longer);
    ASSERT_EQ(rises.count(), 2);
    EXPECT_EQ(rises.at(1).at(0).toInt(), 11);
    EXPECT_EQ(withdrawn.count(), 1);
}

// While stopped it says the setting, "every act" for one act and a plural after a number, in
// the language set; off, it says nothing.
TEST(Lengthener, SaysTheSettingWhileStopped)
{
    Lengthener lengthener;
    QSignalSpy texts(&lengthener, &Lengthener::textChanged);
    lengthener.setSetting(Lengthening::of(1, 1, 12));
    EXPECT_TRUE(lengthener.text().isEmpty()) << "nothing said before the language is known";
    lengthener.setLanguage(EnglishBase);
    EXPECT_EQ(lengthener.text(), "Lengthening: +1 s every act up to 0:00:12");
    lengthener.setLanguage(RussianBase);
    lengthener.setSetting(Lengthening::of(3, 21, 40));
    EXPECT_EQ(lengthener.text(), "Удлинение: +3 с каждый 21 акт до 0:00:40");
    lengthener.setSetting(Lengthening{});
    EXPECT_TRUE(lengthener.text().isEmpty());
    EXPECT_EQ(texts.count(), 4);
}
