// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lengthening/lengthener.h"

#include <utility>

#include "core/duration.h"
#include "texts/texttable.h"

Lengthener::Lengthener(QObject* parent) : BelowMapText(parent) {}

// Only m_next changes here. A running exercise goes on with the copy that started() took, so a new
// setting acts from the next Begin.
void Lengthener::setSetting(const Lengthening& setting)
{
    m_next = setting;
    refresh();
}

void Lengthener::setLanguage(int base)
{
    m_languageBase = base;
    refresh();
}

void Lengthener::started(int radSeconds)
{
    m_running = true;
    m_setting = m_next;
    m_rad = radSeconds;
    m_acts = 0;
    m_rise.reset();
    refresh();
}

void Lengthener::second(const ExerciseSecond& second)
{
    // After the phase the new act begins with, which the same second tells first.
    if (std::exchange(m_announceRad, false))
        emit announce(LoadText(m_languageBase + TextOffset::LengtheningRise)
                          .arg(durationText(second.radSeconds)));
    m_rad = second.radSeconds;
    m_acts = second.actsCompleted;
    // The act ends on this second unless the user raises the RAD during it, which withdraws the
    // rise; asked again at the act's new last second.
    if (second.cycleSecond == second.radSeconds && !m_rise) {
        // Keeping the answer in m_rise stops a repeated last second from asking twice for the same
        // rise.
        m_rise = m_setting.riseAfter(second.actsCompleted, second.radSeconds);
        if (m_rise)
            emit riseRequested(*m_rise);
    }
    refresh();
}

// Tells two kinds of change apart while a rise is pending: one by the user cancels it through
// riseWithdrawn, any other is taken as the rise arriving, and its announcement waits for the next
// second().
void Lengthener::radChanged(int radSeconds, bool byUser)
{
    m_rad = radSeconds;
    if (m_running && m_rise) {
        if (byUser)
            emit riseWithdrawn();
        else
            m_announceRad = true;
        // Cleared in both cases; left set, it would keep second() from asking for another rise in
        // this exercise.
        m_rise.reset();
    }
    refresh();
}

void Lengthener::ended()
{
    m_running = false;
    m_rise.reset();
    m_announceRad = false;
    refresh();
}

QString Lengthener::textNow() const
{
    using namespace TextOffset;
    // The base is 0 until setLanguage() gives another, and the line stays empty for as long.
    if (m_languageBase == 0)
        return {};
    const auto text = [this](int offset) { return LoadText(m_languageBase + offset); };
    const auto time = [](int seconds) { return durationText(seconds); };
    const auto counted = [this](int offset, long long count) {
        return LoadCount(m_languageBase + offset, count);
    };
    if (!m_running) {
        if (m_next.isOff())
            return {};
        if (m_next.everyActs == 1)
            return text(LengtheningSetEveryAct).arg(m_next.step).arg(time(m_next.target));
        return counted(LengtheningSet, m_next.everyActs)
            .arg(m_next.step)
            .arg(m_next.everyActs)
            .arg(time(m_next.target));
    }
    if (m_setting.isOff())
        return {};
    // Tested before the acts are counted: with a rise every 3 acts, the count at the end of act 3
    // has already started over at 3, though the rise comes with the next act.
    if (m_rise)
        return text(LengtheningNext).arg(time(m_rad), time(*m_rise));
    if (m_setting.reached(m_rad))
        return text(LengtheningReached).arg(time(m_rad));
    const long long actsLeft = m_setting.actsUntilRise(m_acts);
    return counted(LengtheningRunning, actsLeft)
        .arg(time(m_rad), time(std::min(m_rad + m_setting.step, m_setting.target)))
        .arg(actsLeft);
}
