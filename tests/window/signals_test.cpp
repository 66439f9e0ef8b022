// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QAction>
#include <QFileInfo>

#include "exercise/values.h"
#include "sound/cuecheck.h"
#include "texts/texttable.h"
#include "widgets/tagbutton.h"

namespace {

// Gives the word that listen() puts in its "phase" lines. The tests compare those lines whole, so
// a changed word here breaks their expected lists.
const char* phaseName(Lighting phase)
{
    switch (phase) {
    case Lighting::Inhalation:
        return "inhalation";
    case Lighting::Exhalation:
        return "exhalation";
    case Lighting::Push:
        return "push";
    case Lighting::DrawIn:
        return "draw-in";
    }
    // Reached only by a value outside the four enumerators; the switch has no default.
    return "?";
}

const char* endName(ExerciseEnd end)
{
    switch (end) {
    case ExerciseEnd::Stop:
        return "stop";
    case ExerciseEnd::CueFailure:
        return "cue failure";
    case ExerciseEnd::Close:
        return "close";
    case ExerciseEnd::Length:
        return "length";
    }
    return "?";
}

// Everything the exercise tells, in the order it tells it, as one line per signal.
class Signals : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->SetLanguage(EnglishBase);
        listen();
    }
    // Connects to the exercise the window holds at the time of the call, so it is called again
    // after restart(). A second call on the same exercise would record each signal twice.
    void listen()
    {
        QObject::connect(window->exercise(), &Exercise::started, [this] { told << "started"; });
        QObject::connect(window->exercise(), &Exercise::phaseChanged, [this](Lighting phase) {
            told << QStringLiteral("phase %1").arg(phaseName(phase));
        });
        QObject::connect(window->exercise(), &Exercise::secondShown,
                         [this](const ExerciseSecond& second) {
                             // Kept whole because the told line leaves out the phase and the cue,
                             // which the lamp and cue test reads from here.
                             seconds.push_back(second);
                             told << QStringLiteral("second %1/%2 at %3, %4 acts")
                                         .arg(second.cycleSecond)
                                         .arg(second.radSeconds)
                                         .arg(second.elapsedSeconds)
                                         .arg(second.actsCompleted);
                         });
        QObject::connect(window->exercise(), &Exercise::ended,
                         [this](const ExerciseSummary& exercise) {
                             ended.push_back(exercise);
                             told << QStringLiteral("ended by %1 after %2 s, %3 acts")
                                         .arg(endName(exercise.end))
                                         .arg(exercise.durationSeconds)
                                         .arg(exercise.actsCompleted);
                         });
    }
    // What was told since the last call.
    QStringList take() { return std::exchange(told, {}); }

    // Emptied by take(), which leaves seconds and ended as they are; those grow until a test
    // clears them.
    QStringList told;
    std::vector<ExerciseSecond> seconds;
    std::vector<ExerciseSummary> ended;
};

TEST_F(Signals, BeginTicksStopACueFailureAndACloseAreToldInOrder)
{
    const QDateTime before = QDateTime::currentDateTime();
    startOrStop();
    // Begin tells the opening phase but no second; the first second told is 1, at the first tick.
    EXPECT_EQ(take(), QStringList({"started", "phase inhalation"}));
    tick(); // second 1 stays in the inhalation
    EXPECT_EQ(take(), QStringList({"second 1/10 at 1, 0 acts"}));
    tick(2); // second 3 goes over to the exhalation
    // A change of phase is told before the second that brings it.
    EXPECT_EQ(take(), QStringList({"second 2/10 at 2, 0 acts", "phase exhalation",
                                   "second 3/10 at 3, 0 acts"}));
    // With the lamps off the phase is still told, as the map has it.
    window->LightsItem->trigger();
    tick(8);
    // The eight ticks show seconds 4 to 11, and the first five lines, seconds 4 to 8, are skipped.
    // The act counts as completed on its tenth second, not when second 11 opens the next one.
    EXPECT_EQ(take().mid(5), QStringList({"second 9/10 at 9, 0 acts", "phase draw-in",
                                          "second 10/10 at 10, 1 acts", "phase inhalation",
                                          "second 1/10 at 11, 1 acts"}));
    EXPECT_EQ(litLamp(), 0);
    startOrStop();
    EXPECT_EQ(take(), QStringList({"ended by stop after 11 s, 1 acts"}));
    ASSERT_EQ(ended.size(), 1u);
    // The exact start is unknown to the test, so it is bracketed between a time taken before Begin
    // and the present.
    EXPECT_TRUE(before <= ended[0].start && ended[0].start <= QDateTime::currentDateTime());
    EXPECT_EQ(ended[0].mode, PracticeMode::Beginner);
    EXPECT_EQ(ended[0].radSeconds, 10);
    EXPECT_EQ(ended[0].periodSeconds, 7);

    // A cue that cannot be played: its second is told, then the end, then the box.
    window->SoundsItem->setChecked(true);
    player.fail = true;
    startOrStop();
    // Drops the lines of Begin, so the next comparison holds only what the failing tick tells.
    take();
    tick();
    EXPECT_EQ(take(),
              QStringList({"second 1/10 at 1, 0 acts", "ended by cue failure after 1 s, 0 acts"}));
    EXPECT_EQ(window->StartButton->Tag, 0);
    ASSERT_EQ(messages.size(), 1u);
    // The text expected is Russian although SetUp chose English.
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Ошибка воспроизведения звука."));

    // A window closed while the exercise runs ends it; one closed while stopped tells nothing.
    player.fail = false;
    // The player must work again by now, or the first tick would end this exercise as a cue
    // failure.
    startOrStop();
    tick(2);
    take();
    window->show();
    ASSERT_TRUE(window->close());
    EXPECT_EQ(take(), QStringList({"ended by close after 2 s, 0 acts"}));
    restart();
    listen();
    window->show();
    ASSERT_TRUE(window->close());
    EXPECT_TRUE(take().isEmpty());
}

TEST_F(Signals, ACloseThatCannotWriteTheSettingsEndsNothing)
{
    // A folder standing where the settings file belongs makes the write fail, and close() then
    // returns false.
    ASSERT_TRUE(QDir(programFolder.path()).mkdir("timer.ini"));
    startOrStop();
    tick();
    take();
    window->show();
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(take().isEmpty());
    tick();
    // The count goes on from second 1 to second 2, so the refused close neither ended nor
    // restarted the exercise.
    EXPECT_EQ(take(), QStringList({"second 2/10 at 2, 0 acts"}));
}

// Each second as told against each second as drawn and heard: the phase is the lamp lit, and
// the cue is the file played, in both modes; with the lamps and the sounds off, the same.
TEST_F(Signals, EachSecondTellsThePhaseTheLampsShowAndTheCueThatPlays)
{
    struct Row
    {
        bool experienced;
        int rad;
        int period;
    };
    // Only Experienced rows set their period; in Beginner rows the 7 is not applied by the loop.
    const Row rows[] = {
        {false, 3, 7}, {false, 10, 7}, {false, 15, 7}, {false, 30, 7},
        {true, 13, 5}, {true, 12, 5},  {true, 9, 2},
    };
    // Indexed by litLamp() less one, since litLamp() counts lamps from 1 and gives 0 when none is
    // lit.
    const Lighting byLamp[] = {Lighting::Inhalation, Lighting::Exhalation, Lighting::Push,
                               Lighting::DrawIn};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.experienced ? "Experienced " : "Beginner ")
                                        << row.rad << "/" << row.period);
        (row.experienced ? window->ProfiItem : window->BeginnerItem)->trigger();
        userSets(window->PDAPicker, row.rad);
        if (row.experienced)
            userSets(window->Period, row.period);
        // Filled by the pass with lamps and sounds on and compared in the pass with them off, so
        // true has to come first; the other way round, phases would be read while empty.
        std::vector<Lighting> phases;
        for (const bool shown : {true, false}) {
            window->LightsItem->setChecked(shown);
            window->SoundsItem->setChecked(shown);
            // Both records are emptied before Begin, so that the size of seconds equals c and the
            // phase lines counted below belong to this pass alone, Begin's included.
            seconds.clear();
            take();
            startOrStop();
            // Exactly one act, so the second within the cycle equals c and never returns to 1.
            for (int c = 1; c <= row.rad; ++c) {
                player.names.clear();
                tick();
                // Stops the test before back() could be called on an empty vector.
                ASSERT_EQ(seconds.size(), std::size_t(c));
                const ExerciseSecond& second = seconds.back();
                EXPECT_EQ(second.cycleSecond, c);
                if (shown) {
                    // Fatal, because with no lamp lit the index into byLamp would be -1.
                    ASSERT_GE(litLamp(), 1) << c;
                    EXPECT_EQ(second.phase, byLamp[litLamp() - 1]) << c;
                    // A second without a cue must play nothing, hence the empty list.
                    EXPECT_EQ(player.names,
                              second.cue ? QStringList{cueFile(*second.cue)} : QStringList{})
                        << c;
                    phases.push_back(second.phase);
                } else {
                    EXPECT_EQ(second.phase, phases[std::size_t(c - 1)]) << c;
                    EXPECT_TRUE(player.names.isEmpty());
                }
            }
            startOrStop();
            // A phase is told once as it begins: at Begin, then on each change.
            int changes = 1;
            // Begin's inhalation is the 1 already counted, so an inhalation at second 1 adds
            // nothing. With RAD 10 in Beginner mode the exhalation at 3 and the draw-in at 10 make
            // it 3.
            Lighting last = Lighting::Inhalation;
            for (const Lighting phase : phases) {
                changes += phase != last;
                last = phase;
            }
            EXPECT_EQ(told.filter("phase ").size(), changes);
        }
    }
}

} // namespace
