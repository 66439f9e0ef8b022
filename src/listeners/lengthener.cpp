/*
 * Raises the RAD act by act while an exercise runs and keeps a label telling where it stands.
 * started() copies the setting, second() asks the window for a higher RAD on an act's last second,
 * and radChanged() then hears whether that rise arrived or the user overrode it. The pending rise
 * in m_rise links these calls, and ended() clears it. Each of them finishes with refresh(), which
 * builds the label's text anew from the state.
 */
#include "listeners/lengthener.h"

#include <utility>

#include <QAction>
#include <QLabel>

#include "texts/texttable.h"

Lengthener::Lengthener(Window window, QLabel* shown, QAction* item, QObject* parent)
    : QObject(parent), m_window(std::move(window)), m_shown(shown), m_item(item)
{
    // Calls into the window's functions at once, so languageBase and lengthening must already work
    // when this object is made.
    refresh();
}

void Lengthener::started(int radSeconds)
{
    m_running = true;
    // A copy, so that a setting changed in the window later does not reach into the running
    // exercise.
    m_setting = m_window.lengthening();
    m_rad = radSeconds;
    m_acts = 0;
    m_rise.reset();
    m_item->setEnabled(false);
    refresh();
}

void Lengthener::second(const ExerciseSecond& second)
{
    // After the phase the new act begins with, which the same second tells first.
    if (std::exchange(m_announceRad, false))
        m_window.announce(LoadText(m_window.languageBase() + TextOffset::LengtheningRise)
                              .arg(m_window.timeText(second.radSeconds)));
    m_rad = second.radSeconds;
    m_acts = second.actsCompleted;
    // The act ends on this second unless the user raises the RAD during it, which withdraws the
    // rise; asked again at the act's new last second.
    if (second.cycleSecond == second.radSeconds && !m_rise) {
        m_rise = m_setting.riseAfter(second.actsCompleted, second.radSeconds);
        if (m_rise)
            m_window.setRadAtNextAct(m_rise);
    }
    refresh();
}

void Lengthener::radChanged(int radSeconds, bool byUser)
{
    m_rad = radSeconds;
    if (m_running && m_rise) {
        // The user's own RAD wins over the pending rise; any other change is the rise itself, told
        // by the next second().
        if (byUser)
            m_window.setRadAtNextAct(std::nullopt);
        else
            m_announceRad = true;
        m_rise.reset();
    }
    refresh();
}

void Lengthener::ended()
{
    m_running = false;
    m_rise.reset();
    m_announceRad = false;
    m_item->setEnabled(true);
    refresh();
}

void Lengthener::refresh()
{
    const QString shown = text();
    if (shown != m_shown->text())
        m_shown->setText(shown);
    // An empty text hides the label, as when the lengthening is off.
    m_shown->setVisible(!shown.isEmpty());
}

QString Lengthener::text() const
{
    using namespace TextOffset;
    const auto text = [this](int offset) { return LoadText(m_window.languageBase() + offset); };
    const auto time = [this](int seconds) { return m_window.timeText(seconds); };
    const auto counted = [this](int offset, long long count) {
        return LoadCount(m_window.languageBase() + offset, count);
    };
    if (!m_running) {
        const Lengthening setting = m_window.lengthening();
        if (setting.isOff())
            return {};
        if (setting.everyActs == 1)
            return text(LengtheningSetEveryAct).arg(setting.step).arg(time(setting.target));
        return counted(LengtheningSet, setting.everyActs)
            .arg(setting.step)
            .arg(setting.everyActs)
            .arg(time(setting.target));
    }
    if (m_setting.isOff())
        return {};
    if (m_rise)
        return text(LengtheningNext).arg(time(m_rad), time(*m_rise));
    if (m_setting.reached(m_rad))
        return text(LengtheningReached).arg(time(m_rad));
    // At least 1, since finished steps start the count over: with a rise every 4 acts, 6 acts done
    // leave 2. The RAD shown as next is capped at the target, as the rise will be.
    const long long actsLeft = m_setting.actsUntilRise(m_acts);
    return counted(LengtheningRunning, actsLeft)
        .arg(time(m_rad), time(std::min(m_rad + m_setting.step, m_setting.target)))
        .arg(actsLeft);
}
