// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/sessionkeeper.h"

#include "core/duration.h"
#include "texts/texttable.h"

namespace {
// The last second's cue plays whole before the closing one: cues last up to a second.
constexpr int FinishDelayMs = 1000;
} // namespace

SessionKeeper::SessionKeeper(QObject* parent) : BelowMapText(parent)
{
    m_finish.setSingleShot(true);
    m_finish.setInterval(FinishDelayMs);
    connect(&m_finish, &QTimer::timeout, this, &SessionKeeper::closingCueDue);
}

void SessionKeeper::setLength(const SessionLength& length)
{
    m_setting = length;
    // The session that reached its length is over: what is set now is what counts.
    if (!m_running)
        m_complete = false;
    refresh();
}

void SessionKeeper::setLanguage(int base)
{
    m_languageBase = base;
    refresh();
}

void SessionKeeper::started()
{
    m_finish.stop();
    m_running = true;
    m_complete = false;
    m_length = m_setting;
    m_last.reset();
    refresh();
}

void SessionKeeper::second(const ExerciseSecond& second)
{
    m_last = second;
    if (m_length.endsWith(second))
        emit endRequested();
    refresh();
}

void SessionKeeper::ended(const ExerciseSummary& exercise, bool soundsOn)
{
    m_running = false;
    m_complete = exercise.end == ExerciseEnd::Length;
    if (m_complete && soundsOn)
        m_finish.start();
    refresh();
    if (m_complete)
        emit announce(text());
}

QString SessionKeeper::textNow() const
{
    using namespace TextOffset;
    const auto text = [this](int offset) { return LoadText(m_languageBase + offset); };
    if (m_languageBase == 0)
        return {};
    if (m_complete)
        return text(SessionComplete);
    if (m_running) {
        if (m_length.isOff())
            return {};
        const ExerciseSecond last = m_last.value_or(ExerciseSecond{});
        const long long left = m_length.leftAfter(last);
        if (m_length.unit == SessionLength::Unit::Acts)
            return text(SessionActsLeft).arg(left);
        // The minutes are up; the act they ended in runs to its end.
        if (left == 0 && m_last)
            return text(SessionLastAct).arg(durationText(last.radSeconds - last.cycleSecond));
        return text(SessionTimeLeft).arg(durationText(left));
    }
    switch (m_setting.unit) {
    case SessionLength::Unit::Minutes:
        return text(SessionSetMinutes).arg(m_setting.amount);
    case SessionLength::Unit::Acts:
        return LoadCount(m_languageBase + SessionSetActs, m_setting.amount).arg(m_setting.amount);
    case SessionLength::Unit::Off:
        break;
    }
    return {};
}
