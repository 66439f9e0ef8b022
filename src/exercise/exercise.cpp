// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/exercise.h"

#include <algorithm>
#include <utility>

void Exercise::begin(const Start& start)
{
    if (m_state != State::Stopped)
        return;
    m_start = start;
    m_leadInLeft = std::max(0, start.leadInSeconds);
    if (m_leadInLeft > 0)
        setState(State::LeadIn);
    else
        beginNow();
}

bool Exercise::countDown()
{
    if (m_state != State::LeadIn)
        return false;
    if (--m_leadInLeft > 0)
        return true;
    beginNow();
    return false;
}

void Exercise::beginNow()
{
    m_leadInLeft = 0;
    m_pausedSeconds = 0;
    m_startedAt = QDateTime::currentDateTime();
    m_cycleSecond = 0;
    m_elapsedSeconds = 0;
    m_actsCompleted = 0;
    m_radReached = 0;
    m_actEndShown = false;
    m_radAtBegin = m_usersRad = m_radSeconds;
    m_radAtNextAct.reset();
    m_endingAfterSecond.reset();
    m_phase = Lighting::Inhalation;
    setState(State::Running);
    emit started();
    emit phaseChanged(m_phase);
}

void Exercise::pause()
{
    if (m_state == State::Running)
        setState(State::Paused);
}

void Exercise::goOn()
{
    if (m_state == State::Paused)
        setState(State::Running);
}

void Exercise::setState(State state)
{
    m_state = state;
    emit stateChanged(state);
}

Exercise::Step Exercise::step()
{
    if (m_state == State::Paused) {
        ++m_pausedSeconds;
        return {.held = true};
    }
    ++m_cycleSecond;
    ++m_elapsedSeconds;
    // "Exceeds" rather than "equals RAD + 1": a RAD lowered below the current second during an
    // exercise starts a new act at the next step.
    if (m_cycleSecond < m_radSeconds + 1)
        return {};
    // The act ends here, and it was whole only if its last second was shown as such: one whose
    // RAD was raised at that second runs on, and is counted at its new last second.
    if (m_actEndShown) {
        ++m_actsCompleted;
        // Its last second was the one before this.
        m_radReached = std::max(m_radReached, m_cycleSecond - 1);
    }
    m_cycleSecond = 1;
    return {.newAct = true, .radAtNextAct = std::exchange(m_radAtNextAct, std::nullopt)};
}

bool Exercise::shown(Lighting phase, std::optional<Cue> cue)
{
    m_actEndShown = m_cycleSecond == m_radSeconds;
    const ExerciseSecond second{
        .cycleSecond = m_cycleSecond,
        .radSeconds = m_radSeconds,
        .elapsedSeconds = m_elapsedSeconds,
        .actsCompleted = actsCompleted(),
        .phase = phase,
        .cue = cue,
    };
    if (phase != m_phase) {
        m_phase = phase;
        emit phaseChanged(phase);
    }
    emit secondShown(second);
    return m_endingAfterSecond.has_value();
}

void Exercise::endAfterThisSecond(ExerciseEnd end)
{
    if (!m_endingAfterSecond)
        m_endingAfterSecond = end;
}

void Exercise::end(std::optional<ExerciseEnd> end)
{
    if (m_state == State::LeadIn) {
        m_leadInLeft = 0;
        setState(State::Stopped);
        return;
    }
    if (!running())
        return;
    m_state = State::Stopped;
    m_radAtNextAct.reset();
    emit ending();
    ExerciseSummary summary;
    summary.start = m_startedAt;
    summary.mode = m_start.mode;
    summary.radSeconds = m_radSeconds;
    summary.periodSeconds = m_periodSeconds;
    summary.durationSeconds = m_elapsedSeconds;
    summary.pausedSeconds = m_pausedSeconds;
    summary.actsCompleted = actsCompleted();
    summary.length = m_start.length;
    summary.programme = m_start.programme;
    summary.end = end ? *end : m_endingAfterSecond.value_or(ExerciseEnd::Stop);
    summary.radStartSeconds = m_radAtBegin;
    // An exercise that ends on an act's last second reaches that act's RAD.
    summary.radReachedSeconds = std::max(m_radReached, m_actEndShown ? m_cycleSecond : 0);
    summary.heart = m_heart.facts;
    summary.heartActs = std::move(m_heart.acts);
    m_heart = {};
    m_endingAfterSecond.reset();
    emit stateChanged(m_state);
    emit ended(summary);
}

void Exercise::durationsSet(int radSeconds, int periodSeconds, Change change)
{
    const int before = std::exchange(m_radSeconds, radSeconds);
    m_periodSeconds = periodSeconds;
    // A period that forces a longer act changes the RAD as the user's own edit would.
    const bool byUser =
        change == Change::UsersRad || (change == Change::UsersPeriod && radSeconds != before);
    // What is set while stopped is the user's too, as is what the mode's limits make of it.
    if (change == Change::UsersRad || !running())
        m_usersRad = radSeconds;
    if (byUser) {
        // A RAD the user sets during the exercise is theirs: no rise asked for before overrides
        // it, and the lengthening asks again from it, so it is told even where the mode's limits
        // kept the RAD as it was.
        m_radAtNextAct.reset();
        emit radChanged(radSeconds, true);
    } else if (radSeconds != before) {
        emit radChanged(radSeconds, false);
    }
}

long long Exercise::actsCompleted() const
{
    // An exercise that ends on an act's last second ends that act whole.
    return m_actsCompleted + (m_actEndShown ? 1 : 0);
}
