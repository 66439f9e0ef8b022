// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heart/heartfollower.h"

#include "heart/heartproblem.h"
#include "texts/texttable.h"

// Turns link changes, measurements and the exercise's seconds into the one line of text. Each
// event updates the fields first and then, where the line may change, calls `tell`, which works
// the whole line out again from them. The tally is fed only while an exercise runs unpaused, and
// `started` must come first, as it empties the tally of the exercise before.
void HeartFollower::setLanguage(int base)
{
    m_base = base;
    tell();
}

void HeartFollower::setStrap(const QString& name)
{
    m_strap = name;
    m_state = StrapLinkState::None;
    m_latest.reset();
    m_shown.reset();
    tell();
}

void HeartFollower::linkChanged(StrapLinkState state, StrapProblem problem, const QString& reason)
{
    m_state = state;
    m_problem = problem;
    m_reason = reason;
    m_unreadable = false;
    // A rate from before the loss must not reappear when the strap connects again.
    if (state != StrapLinkState::Connected) {
        m_latest.reset();
        m_shown.reset();
    }
    tell();
}

void HeartFollower::measured(const HeartMeasurement& measurement)
{
    m_latest = measurement;
    m_unreadable = false;
    // During an exercise the line waits for `second`, so the rate changes in step with the
    // seconds; otherwise it is shown at once and not tallied.
    if (m_running && !m_paused)
        m_tally.measured(measurement);
    else {
        m_shown = measurement;
        tell();
    }
}

void HeartFollower::unreadable()
{
    m_unreadable = true;
    tell();
}

void HeartFollower::setPaused(bool paused)
{
    m_paused = paused;
}

void HeartFollower::started()
{
    // What came before Begin is no part of the exercise.
    m_running = true;
    m_paused = false;
    m_tally = {};
    m_lastAct.reset();
}

void HeartFollower::second(const ExerciseSecond& second)
{
    // The act closes before `tell` runs, so its swing is shown in the same second. An act with too
    // few values gives nothing, and the swing before it stays on the line.
    if (second.cycleSecond == second.radSeconds)
        if (auto act = m_tally.actEnded(second.radSeconds))
            m_lastAct = act;
    m_shown = m_latest;
    tell();
}

void HeartFollower::ended()
{
    m_running = false;
}

QString HeartFollower::loaded(int offset) const
{
    return LoadText(m_base + offset);
}

QString HeartFollower::rateText() const
{
    if (!m_shown || m_state != StrapLinkState::Connected || m_unreadable ||
        m_shown->contact == SkinContact::NotTouching)
        return {};
    const QString rate = plausibleRate(m_shown->beatsPerMinute)
                             ? QString::number(m_shown->beatsPerMinute)
                             : QStringLiteral("—");
    return loaded(TextOffset::HeartRate).arg(rate);
}

void HeartFollower::tell()
{
    using namespace TextOffset;
    if (m_strap.isEmpty() || !m_base) {
        say({});
        return;
    }
    const auto ofStrap = [this](int offset) { return loaded(offset).arg(m_strap); };
    // A problem outranks the link's state; one whose text is empty falls through to the state
    // below.
    if (const QString problem = problemText(m_problem, m_reason, m_strap, m_base);
        !problem.isEmpty())
        return say(problem);
    switch (m_state) {
    case StrapLinkState::None:
    case StrapLinkState::Connecting:
        return say(ofStrap(HeartConnecting));
    case StrapLinkState::Reconnecting:
        return say(ofStrap(HeartReconnecting));
    case StrapLinkState::Waiting:
        return say(ofStrap(HeartNotConnecting));
    case StrapLinkState::Connected:
        break;
    }
    if (m_unreadable)
        return say(ofStrap(HeartUnreadable));
    if (!m_shown)
        return say(ofStrap(HeartConnected));
    if (m_shown->contact == SkinContact::NotTouching)
        return say(ofStrap(HeartNoContact));
    const QString rate = rateText();
    if (!m_running || !m_lastAct)
        return say(rate);
    // The mean is there whenever `m_lastAct` is: `actEnded` sets it before returning an act, and
    // `started` clears both.
    say(loaded(HeartSwing)
            .arg(rate, tenthText(m_lastAct->swing(), m_base),
                 tenthText(*m_tally.record().facts.meanSwing, m_base)));
}
