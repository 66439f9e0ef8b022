// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "../common/printqstring.h"
#include "breathedexercise.h"
#include "session/sessionkeeper.h"
#include "texts/texttable.h"

namespace {

ExerciseSummary endedBy(ExerciseEnd end)
{
    ExerciseSummary exercise;
    exercise.end = end;
    return exercise;
}

} // namespace

// A session of three acts of 5 s: what it says while stopped, each second and at its end, the
// one end it asks for, on the last second of the third act, and the one announcement.
TEST(SessionKeeper, AsksForTheEndOnTheLastSecondOfTheLastActAndSaysWhatIsLeft)
{
    SessionKeeper keeper;
    QSignalSpy texts(&keeper, &SessionKeeper::textChanged);
    QSignalSpy ends(&keeper, &SessionKeeper::endRequested);
    QSignalSpy told(&keeper, &SessionKeeper::announce);
    keeper.setLength(SessionLength::of(2, 3));
    EXPECT_TRUE(keeper.text().isEmpty()) << "nothing said before the language is known";
    keeper.setLanguage(EnglishBase);
    EXPECT_EQ(keeper.text(), "Session: 3 acts");

    keeper.started();
    EXPECT_EQ(keeper.text(), "Acts left: 3");
    BreathedExercise breathed(5);
    for (int second = 1; second <= 15; ++second) {
        keeper.second(breathed.next());
        EXPECT_EQ(ends.count(), second == 15 ? 1 : 0) << "second " << second;
        EXPECT_EQ(keeper.text(), QStringLiteral("Acts left: %1").arg(3 - second / 5))
            << "second " << second;
    }
    keeper.ended(endedBy(ExerciseEnd::Length), false);
    EXPECT_EQ(keeper.text(), "Session complete");
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), "Session complete");
    // Each change told once, with the text as it became.
    EXPECT_EQ(texts.count(), 6);
    EXPECT_EQ(texts.last().at(0).toString(), "Session complete");
    // Another length, or another programme's, set after it: the line says what is set now.
    keeper.setLength({SessionLength::Unit::Minutes, 5});
    EXPECT_EQ(keeper.text(), "Session: 5 min");
}

// A length in minutes counts down its seconds, then the seconds of the act the minutes ended
// in; a Stop says the length set again, and nothing is announced.
TEST(SessionKeeper, AfterTheMinutesTheLastActSaysItsSecondsLeft)
{
    SessionKeeper keeper;
    QSignalSpy told(&keeper, &SessionKeeper::announce);
    keeper.setLanguage(EnglishBase);
    keeper.setLength(SessionLength::of(1, 1));
    keeper.started();
    EXPECT_EQ(keeper.text(), "Left: 0:01:00");
    BreathedExercise breathed(7);
    keeper.second(breathed.next());
    EXPECT_EQ(keeper.text(), "Left: 0:00:59");
    for (int second = 2; second <= 60; ++second)
        keeper.second(breathed.next());
    // Second 60 is the act's fourth of seven.
    EXPECT_EQ(keeper.text(), "Last act: 0:00:03 left");
    keeper.ended(endedBy(ExerciseEnd::Stop), true);
    EXPECT_EQ(keeper.text(), "Session: 1 min");
    EXPECT_EQ(told.count(), 0);
}

// The language changes what is said, in the forms of its plurals; an unchanged text is not told
// again.
TEST(SessionKeeper, SaysItInTheLanguageSetAndTellsOnlyAChange)
{
    SessionKeeper keeper;
    keeper.setLanguage(EnglishBase);
    keeper.setLength(SessionLength::of(2, 22));
    QSignalSpy texts(&keeper, &SessionKeeper::textChanged);
    keeper.setLanguage(RussianBase);
    EXPECT_EQ(keeper.text(), "Занятие: 22 акта");
    keeper.setLanguage(RussianBase);
    keeper.setLength(SessionLength::of(2, 22));
    EXPECT_EQ(texts.count(), 1);
    keeper.setLength(SessionLength::of(0, 0));
    EXPECT_TRUE(keeper.text().isEmpty());
    EXPECT_EQ(texts.count(), 2);
}

// The closing cue is asked for a second after a complete session ends with the sounds on.
TEST(SessionKeeper, AsksForTheClosingCueAfterACompleteSession)
{
    SessionKeeper keeper;
    QSignalSpy due(&keeper, &SessionKeeper::closingCueDue);
    keeper.setLanguage(EnglishBase);
    keeper.setLength(SessionLength::of(2, 1));
    keeper.started();
    keeper.ended(endedBy(ExerciseEnd::Length), true);
    EXPECT_EQ(due.count(), 0) << "the last cue is still being heard";
    EXPECT_TRUE(due.wait(5000));
    EXPECT_EQ(due.count(), 1);
}
