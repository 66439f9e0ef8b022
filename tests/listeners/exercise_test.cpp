// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "breathedexercise.h"
#include "exercise/exercise.h"

namespace {

// A RAD the user sets at a second of the exercise, before the next tick.
struct UsersRad
{
    long long afterSecond;
    int radSeconds;
};

struct Row
{
    // The second, the act's second and RAD told with it, and the acts counted.
    long long second;
    int cycleSecond;
    int radSeconds;
    long long acts;
};

struct Case
{
    const char* name;
    int rad;
    // A rise asked for during that second, or 0.
    long long riseAfter;
    int rise;
    std::vector<UsersRad> usersRads;
    std::vector<Row> rows;
    // What the Stop after the last row sums up.
    long long acts;
    int radStart;
    int radReached;
    int radAtEnd;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

class ExerciseSeconds : public testing::TestWithParam<Case>
{};

// Each second as the exercise tells it, and the summary of its Stop.
TEST_P(ExerciseSeconds, CountsTheActsAndTheRadsAsTheyAreBreathed)
{
    const Case& c = GetParam();
    BreathedExercise breathed(c.rad);
    QSignalSpy ended(&breathed.exercise, &Exercise::ended);
    // Every second is stepped; those the table leaves out are not looked at.
    long long elapsed = 0;
    for (const Row& row : c.rows) {
        ExerciseSecond second;
        while (elapsed < row.second) {
            second = breathed.next();
            ++elapsed;
            if (elapsed == c.riseAfter)
                breathed.exercise.setRadAtNextAct(c.rise);
            for (const UsersRad& set : c.usersRads)
                if (set.afterSecond == elapsed)
                    breathed.exercise.durationsSet(set.radSeconds, 7, Exercise::Change::UsersRad);
        }
        EXPECT_EQ(second.elapsedSeconds, row.second);
        EXPECT_EQ(second.cycleSecond, row.cycleSecond) << "second " << row.second;
        EXPECT_EQ(second.radSeconds, row.radSeconds) << "second " << row.second;
        EXPECT_EQ(second.actsCompleted, row.acts) << "second " << row.second;
    }
    breathed.exercise.end();
    ASSERT_EQ(ended.count(), 1);
    const auto summary = ended.at(0).at(0).value<ExerciseSummary>();
    EXPECT_EQ(summary.end, ExerciseEnd::Stop);
    EXPECT_EQ(summary.durationSeconds, c.rows.back().second);
    EXPECT_EQ(summary.actsCompleted, c.acts);
    EXPECT_EQ(summary.radStartSeconds, c.radStart);
    EXPECT_EQ(summary.radReachedSeconds, c.radReached);
    EXPECT_EQ(summary.radSeconds, c.radAtEnd);
    EXPECT_FALSE(breathed.exercise.running());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExerciseSeconds,
    testing::Values(
        // A rise asked for in an act's middle: the act ends at its own RAD, the next is breathed
        // at the rise from its first second; stopped on a last second, the act is whole.
        Case{"RiseTakesEffectAtTheNextAct",
             3,
             2,
             4,
             {},
             {{1, 1, 3, 0}, {2, 2, 3, 0}, {3, 3, 3, 1}, {4, 1, 4, 1}, {5, 2, 4, 1}, {7, 4, 4, 2}},
             2,
             3,
             4,
             4},
        // Raised on its last second, the act runs on and is counted at its new last second; the
        // rise asked for before is withdrawn by the user's RAD.
        Case{"UsersRaiseOnTheLastSecondRunsTheActOn",
             3,
             2,
             6,
             {{3, 5}},
             {{1, 1, 3, 0}, {3, 3, 3, 1}, {4, 4, 5, 0}, {5, 5, 5, 1}, {6, 1, 5, 1}},
             1,
             3,
             5,
             5},
        // Lowered below the act's second, the act ends at the next tick, not whole.
        Case{"UsersRadBelowTheSecondEndsTheActUnbreathed",
             5,
             0,
             0,
             {{3, 2}},
             {{1, 1, 5, 0}, {3, 3, 5, 0}, {4, 1, 2, 0}, {5, 2, 2, 1}, {6, 1, 2, 1}},
             1,
             5,
             2,
             2}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Begin tells started, then the inhalation; a phase is told again only when it changes, and
// before the second that brings it.
TEST(Exercise, TellsAPhaseOnceAsItChangesBeforeItsSecond)
{
    Exercise exercise;
    QStringList told;
    QObject::connect(&exercise, &Exercise::started, [&] { told << "started"; });
    QObject::connect(&exercise, &Exercise::phaseChanged,
                     [&](Lighting phase) { told << QString("phase %1").arg(int(phase)); });
    QObject::connect(&exercise, &Exercise::secondShown, [&](const ExerciseSecond& second) {
        told << QString("second %1").arg(second.cycleSecond);
    });
    exercise.durationsSet(4, 7, Exercise::Change::Program);
    exercise.begin({});
    for (const Lighting phase :
         {Lighting::Inhalation, Lighting::Exhalation, Lighting::Exhalation, Lighting::Push}) {
        exercise.step();
        exercise.shown(phase, std::nullopt);
    }
    EXPECT_EQ(told, QStringList({"started", "phase 0", "second 1", "phase 1", "second 2",
                                 "second 3", "phase 2", "second 4"}));
}

// The first end asked for within a second is the one the exercise ends with; the window's
// close ends it as a close whatever was asked; a Stop is a Stop; each summary says what it
// was breathed by.
TEST(Exercise, EndsWithTheFirstEndAskedForOrTheOneGiven)
{
    Exercise exercise;
    QSignalSpy ended(&exercise, &Exercise::ended);
    exercise.durationsSet(5, 9, Exercise::Change::Program);
    const SessionLength length = SessionLength::of(2, 3);
    const auto run = [&](auto asks) {
        exercise.begin(
            {.mode = PracticeMode::Experienced, .length = length, .programme = "Evening"});
        exercise.step();
        asks();
        return exercise.shown(Lighting::Inhalation, std::nullopt);
    };

    EXPECT_TRUE(run([&] {
        exercise.endAfterThisSecond(ExerciseEnd::CueFailure);
        exercise.endAfterThisSecond(ExerciseEnd::Length);
    }));
    exercise.end();
    EXPECT_FALSE(run([] {}));
    exercise.end();
    EXPECT_TRUE(run([&] { exercise.endAfterThisSecond(ExerciseEnd::Length); }));
    exercise.end(ExerciseEnd::Close);
    EXPECT_FALSE(run([] {})) << "an end asked for before does not carry over";
    exercise.end();

    ASSERT_EQ(ended.count(), 4);
    const ExerciseEnd expected[] = {ExerciseEnd::CueFailure, ExerciseEnd::Stop, ExerciseEnd::Close,
                                    ExerciseEnd::Stop};
    for (int i = 0; i < 4; ++i) {
        const auto summary = ended.at(i).at(0).value<ExerciseSummary>();
        EXPECT_EQ(summary.end, expected[i]) << "exercise " << i;
        EXPECT_EQ(summary.mode, PracticeMode::Experienced);
        EXPECT_EQ(summary.periodSeconds, 9);
        EXPECT_EQ(summary.length, length);
        EXPECT_EQ(summary.programme, "Evening");
        EXPECT_TRUE(summary.start.isValid());
    }
}

// Who changed the RAD decides whether it is the user's, whether it is told as theirs, and
// whether it withdraws a rise: set while stopped it is the user's whoever set it; during the
// exercise the program's RAD is the exercise's alone.
TEST(Exercise, ARadIsTheUsersWhereTheUserOrAStoppedExerciseSetIt)
{
    Exercise exercise;
    QSignalSpy told(&exercise, &Exercise::radChanged);
    const auto toldLast = [&] {
        return std::pair(told.last().at(0).toInt(), told.last().at(1).toBool());
    };
    exercise.durationsSet(8, 7, Exercise::Change::Program);
    EXPECT_EQ(exercise.usersRad(), 8);
    EXPECT_EQ(toldLast(), std::pair(8, false));
    exercise.begin({});
    EXPECT_EQ(told.count(), 1);

    exercise.durationsSet(10, 7, Exercise::Change::Program);
    EXPECT_EQ(exercise.usersRad(), 8) << "a rise belongs to the exercise";
    EXPECT_EQ(toldLast(), std::pair(10, false));
    exercise.durationsSet(10, 8, Exercise::Change::UsersPeriod);
    EXPECT_EQ(told.count(), 2) << "a period that leaves the RAD is no RAD edit";

    exercise.setRadAtNextAct(12);
    exercise.durationsSet(11, 9, Exercise::Change::UsersPeriod);
    EXPECT_EQ(toldLast(), std::pair(11, true)) << "a period that forces the RAD is the user's";
    EXPECT_EQ(exercise.usersRad(), 8) << "yet the RAD the user set stays";
    exercise.durationsSet(11, 9, Exercise::Change::UsersRad);
    EXPECT_EQ(told.count(), 4) << "the user's RAD is told even where it stays as it was";
    EXPECT_EQ(exercise.usersRad(), 11);
    for (int i = 0; i < 11; ++i)
        exercise.step();
    const Exercise::Step boundary = exercise.step();
    EXPECT_TRUE(boundary.newAct);
    EXPECT_FALSE(boundary.radAtNextAct) << "the user's RAD withdrew the rise";
}

} // namespace
