// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QDateTime>
#include <QObject>
#include <QString>

#include "exercise/values.h"

// An exercise from Begin to its end, apart from what the window draws of it: the seconds and
// the acts gone through, the RAD and the period in force, the RAD the user set and the one the
// next act is to be breathed at, an end decided within a second, and the summary it ends with.
// The window steps it once a tick and shows what it says; whatever else follows the exercise
// (the journal, the session, the lengthening, the panel icon) listens to its signals and asks
// through its calls, and never reaches the window for it.
//
// One tick, in order: step(), which may begin a new act; the window lays out the act's RAD
// (durationsSet) and draws the second; shown(), which tells it; then, where an end was decided
// within the second, the window stops it with end(). A Begin with a lead-in counts it down first,
// one tick a second (countDown), and the exercise begins once it is out; a paused exercise takes
// its ticks as held seconds and shows nothing new.
class Exercise : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // What an exercise is breathed by, as Begin finds it.
    struct Start
    {
        PracticeMode mode = PracticeMode::Beginner;
        // The session length set, and the programme in force by name, empty for none.
        SessionLength length;
        QString programme;
        // The seconds counted down before the first, 0 for none.
        int leadInSeconds = 0;
    };

    // Stopped; counting the lead-in down; between Begin and the end, breathed or held.
    enum class State { Stopped, LeadIn, Running, Paused };
    Q_ENUM(State)

    // Who set the RAD and period the mode keeps now.
    enum class Change {
        // The user, in the RAD picker: the RAD is theirs, even where it stays as it was.
        UsersRad,
        // The user, in the period picker: the RAD changes only where the period forces it.
        UsersPeriod,
        // The program: a rise, a mode or a programme, or the user's own RAD taken up again.
        Program,
    };

    State state() const { return m_state; }
    // Begun and not yet ended, paused or not; a lead-in has begun nothing yet.
    bool running() const { return m_state == State::Running || m_state == State::Paused; }
    bool paused() const { return m_state == State::Paused; }
    // Begin, at second 0 of the first act, breathed at the RAD in force. Tells started, then
    // phaseChanged for the inhalation. With a lead-in, that waits until it is out.
    void begin(const Start& start);
    // The lead-in's tick: one second fewer left; at none, the exercise begins as above, and
    // false. The seconds left, counted down from the lead-in's, while it runs.
    bool countDown();
    int leadInLeft() const { return m_leadInLeft; }
    // A running exercise holds, every display and cue where it is, and goes on from the same
    // second; its ticks meanwhile are counted as the pause's. Nothing for any other state.
    void pause();
    void goOn();
    // The tick's first step: the next second. Returns whether it begins a new act, and the RAD
    // that act is to be breathed at, asked for before: the window lays it out before the
    // second is drawn.
    struct Step
    {
        // The exercise is paused: nothing is to be drawn.
        bool held = false;
        bool newAct = false;
        std::optional<int> radAtNextAct = {};
    };
    Step step();
    // The second has been drawn, and the mode gave it `phase` and `cue`: tells phaseChanged where
    // the phase is another, then secondShown. Returns whether the exercise is to end with it.
    bool shown(Lighting phase, std::optional<Cue> cue);
    // For a listener of secondShown, or a cue that could not be played: the exercise ends once
    // this second has been told, with the first end asked for.
    void endAfterThisSecond(ExerciseEnd end);
    // The exercise ends: with `end`, or else the one asked for within its last second, or else a
    // Stop. Tells ended, with its summary. A lead-in ends with nothing begun, and nothing told
    // but the state.
    void end(std::optional<ExerciseEnd> end = std::nullopt);

    // The RAD and period in force as the mode keeps them, running or not, and who changed them.
    // Tells radChanged where the RAD changed, or where the user set it.
    void durationsSet(int radSeconds, int periodSeconds, Change change);
    int radSeconds() const { return m_radSeconds; }
    int periodSeconds() const { return m_periodSeconds; }
    // The RAD the user set last: the program's rises belong to the exercise, and the next one
    // begins at this one. A period edit is not a RAD edit and leaves it as it is.
    int usersRad() const { return m_usersRad; }
    void setUsersRad(int radSeconds) { m_usersRad = radSeconds; }
    // For a listener: the act that follows the one running is breathed at `radSeconds` from its
    // first second, as if the user had set it at the boundary; nothing withdraws one asked for.
    // A RAD the user sets in between withdraws it, as does the end.
    void setRadAtNextAct(std::optional<int> radSeconds) { m_radAtNextAct = radSeconds; }
    // For a listener of ending: what the heart did in the exercise, which its summary carries.
    void setHeart(const HeartRecord& heart) { m_heart = heart; }

    // The second of the act, 0 from Begin until the first step; the seconds since Begin; the
    // acts gone through to their last second, an act ending on the second shown included.
    int cycleSecond() const { return m_cycleSecond; }
    long long elapsedSeconds() const { return m_elapsedSeconds; }
    long long actsCompleted() const;

signals:
    // Begin, a lead-in out, a pause, a go on and an end, each told after what it reports.
    void stateChanged(Exercise::State state);
    // Each after the steps it reports, in this order within a tick.
    void started();
    // At Begin, and on a second that lights another lamp, whether or not the lamps are on.
    void phaseChanged(Lighting phase);
    // A second has been shown; only the end of an exercise that is to end with it comes after.
    void secondShown(const ExerciseSecond& second);
    // The exercise is about to end: a listener gives what it kept of it (setHeart).
    void ending();
    void ended(const ExerciseSummary& exercise);
    // The RAD in force changed, by the user's edit or by the program, running or not.
    void radChanged(int radSeconds, bool byUser);

private:
    // Begin's own, once a lead-in is out.
    void beginNow();
    void setState(State state);

    State m_state = State::Stopped;
    int m_leadInLeft = 0;
    // The ticks taken while paused.
    long long m_pausedSeconds = 0;
    Start m_start;
    QDateTime m_startedAt;
    int m_radSeconds = 0;
    int m_periodSeconds = 0;
    int m_usersRad = 0;
    int m_radAtBegin = 0;
    std::optional<int> m_radAtNextAct;
    int m_cycleSecond = 0;
    long long m_elapsedSeconds = 0;
    // The acts that a new act followed after their last second was shown, and the longest RAD
    // of them; whether the second shown last was an act's last.
    long long m_actsCompleted = 0;
    int m_radReached = 0;
    bool m_actEndShown = false;
    Lighting m_phase = Lighting::Inhalation;
    std::optional<ExerciseEnd> m_endingAfterSecond;
    HeartRecord m_heart;
};
