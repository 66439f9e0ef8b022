// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "breathedexercise.h"
#include "exercise/exercise.h"
#include "lengthening/lengthener.h"
#include "session/sessionkeeper.h"
#include "texts/texttable.h"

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

// A pause after any second (before the first, at each second of an act, over an act's end)
// leaves every second told, the session's end and the lengthening's rises as they are without
// one: the exercise goes on from the second it held, and counts only the seconds it held apart.
// Acts of 4, 5 and 6 seconds, +1 s each act, a session of three acts.
struct PausePlan
{
    const char* name;
    // After which seconds (0: Begin) the exercise is held, and for how many ticks each time.
    std::vector<long long> after;
    long long held;
};

class ExercisePauses : public testing::TestWithParam<PausePlan>
{};

TEST_P(ExercisePauses, HoldEverySecondWhereItIs)
{
    struct Run
    {
        std::vector<ExerciseSecond> seconds;
        ExerciseSummary summary;
    };
    const auto breathe = [](const PausePlan& plan) {
        BreathedExercise breathed(4);
        SessionKeeper session;
        Lengthener lengthener;
        Exercise& exercise = breathed.exercise;
        session.setLanguage(EnglishBase);
        lengthener.setLanguage(EnglishBase);
        session.setLength(SessionLength::of(2, 3));
        lengthener.setSetting(Lengthening::of(1, 1, 6));
        QObject::connect(&exercise, &Exercise::secondShown, &session, &SessionKeeper::second);
        QObject::connect(&session, &SessionKeeper::endRequested, &exercise,
                         [&] { exercise.endAfterThisSecond(ExerciseEnd::Length); });
        QObject::connect(&exercise, &Exercise::secondShown, &lengthener, &Lengthener::second);
        QObject::connect(&exercise, &Exercise::radChanged, &lengthener, &Lengthener::radChanged);
        QObject::connect(&lengthener, &Lengthener::riseRequested, &exercise,
                         [&](int rise) { exercise.setRadAtNextAct(rise); });
        Run run;
        QObject::connect(&exercise, &Exercise::ended,
                         [&](const ExerciseSummary& summary) { run.summary = summary; });
        session.started();
        lengthener.started(4);
        long long breathedSeconds = 0;
        while (exercise.running() && run.seconds.size() < 100) {
            if (std::count(plan.after.begin(), plan.after.end(), breathedSeconds) > 0 &&
                !exercise.paused()) {
                exercise.pause();
                for (long long i = 0; i < plan.held; ++i)
                    EXPECT_TRUE(exercise.step().held);
                exercise.goOn();
            }
            run.seconds.push_back(breathed.next());
            ++breathedSeconds;
            if (breathed.ending)
                exercise.end();
        }
        return run;
    };
    const Run plain = breathe({"none", {}, 0});
    ASSERT_EQ(plain.seconds.size(), 15u);
    EXPECT_EQ(plain.summary.end, ExerciseEnd::Length);
    EXPECT_EQ(plain.summary.radReachedSeconds, 6);

    const PausePlan& plan = GetParam();
    const Run paused = breathe(plan);
    EXPECT_EQ(paused.seconds, plain.seconds);
    EXPECT_EQ(paused.summary.pausedSeconds, plan.held * long(plan.after.size()));
    ExerciseSummary summary = paused.summary;
    summary.pausedSeconds = 0;
    summary.start = plain.summary.start;
    EXPECT_EQ(summary, plain.summary);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExercisePauses,
    testing::Values(
        PausePlan{"BeforeTheFirstSecond", {0}, 3}, PausePlan{"AfterTheFirstSecond", {1}, 2},
        PausePlan{"InTheMiddleOfAnAct", {2}, 5}, PausePlan{"AtAnActsLastSecond", {4}, 1},
        PausePlan{"AtTheFirstSecondOfTheNextAct", {5}, 4},
        PausePlan{"AtTheLastSecondOfTheSession", {14}, 2},
        PausePlan{"AtEverySecond", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 1}),
    [](const testing::TestParamInfo<PausePlan>& info) { return std::string(info.param.name); });

// A lead-in begins nothing until its last second is out: its seconds count down, Begin's
// started comes after them, and a Stop during it ends with nothing told but the state. Pause
// and Go on do nothing but while the exercise runs.
TEST(Exercise, ALeadInBeginsTheExerciseOnceItsSecondsAreOut)
{
    Exercise exercise;
    QSignalSpy started(&exercise, &Exercise::started);
    QSignalSpy ended(&exercise, &Exercise::ended);
    QSignalSpy states(&exercise, &Exercise::stateChanged);
    const auto lastState = [&] { return states.last().at(0).value<Exercise::State>(); };
    exercise.durationsSet(5, 7, Exercise::Change::Program);
    exercise.pause();
    EXPECT_EQ(states.count(), 0);

    exercise.begin({.leadInSeconds = 3});
    EXPECT_EQ(lastState(), Exercise::State::LeadIn);
    exercise.pause();
    EXPECT_EQ(exercise.state(), Exercise::State::LeadIn);
    EXPECT_EQ(exercise.leadInLeft(), 3);
    EXPECT_TRUE(exercise.countDown());
    EXPECT_EQ(exercise.leadInLeft(), 2);
    EXPECT_TRUE(exercise.countDown());
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(exercise.countDown());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(lastState(), Exercise::State::Running);
    exercise.begin({});
    EXPECT_EQ(started.count(), 1) << "Begin while running";
    exercise.step();
    EXPECT_EQ(exercise.cycleSecond(), 1);
    exercise.end();
    EXPECT_EQ(ended.count(), 1);

    exercise.begin({.leadInSeconds = 2});
    exercise.countDown();
    exercise.end();
    EXPECT_EQ(lastState(), Exercise::State::Stopped);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(exercise.countDown());
    EXPECT_EQ(started.count(), 1) << "a stopped lead-in begins nothing later";
}

} // namespace
