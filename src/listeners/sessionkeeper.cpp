/*
 * Follows an exercise from started, through each second, to ended, and derives the label's text
 * from the state these leave behind. The length is copied at the start, so the running exercise is
 * measured against that copy, while a stopped one shows the window's current setting. The class
 * does not stop the exercise itself: it asks the window to, and learns from the summary given to
 * ended whether the length was reached.
 */
#include "listeners/sessionkeeper.h"

#include <QAction>
#include <QLabel>

#include "texts/texttable.h"

namespace {
// The last second's cue plays whole before the closing one: cues last up to a second.
constexpr int FinishDelayMs = 1000;
} // namespace

SessionKeeper::SessionKeeper(Window window, QLabel* shown, QAction* item, QObject* parent)
    : QObject(parent), m_window(std::move(window)), m_shown(shown), m_item(item)
{
    m_finish.setSingleShot(true);
    m_finish.setInterval(FinishDelayMs);
    connect(&m_finish, &QTimer::timeout, this, [this] { m_window.playFinish(); });
    refresh();
}

void SessionKeeper::started()
{
    // A new exercise begun within the delay drops the closing cue still pending from the last one.
    m_finish.stop();
    m_running = true;
    m_complete = false;
    m_length = m_window.length();
    m_last.reset();
    m_item->setEnabled(false);
    refresh();
}

void SessionKeeper::second(const ExerciseSecond& second)
{
    m_last = second;
    if (m_length.endsWith(second))
        m_window.endAfterThisSecond();
    refresh();
}

void SessionKeeper::ended(const ExerciseSummary& exercise)
{
    m_running = false;
    m_item->setEnabled(true);
    m_complete = exercise.end == ExerciseEnd::Length;
    if (m_complete && m_window.soundsOn())
        m_finish.start();
    refresh();
    // Comes after refresh, because the label's text is what is read out.
    if (m_complete)
        m_window.announce(m_shown->text());
}

void SessionKeeper::refresh()
{
    const QString shown = text();
    if (shown != m_shown->text())
        m_shown->setText(shown);
    m_shown->setVisible(!shown.isEmpty());
}

QString SessionKeeper::text() const
{
    using namespace TextOffset;
    const auto text = [this](int offset) { return LoadText(m_window.languageBase() + offset); };
    // Stands first, so the completed state outlasts later changes of length or language until the
    // next start.
    if (m_complete)
        return text(SessionComplete);
    if (m_running) {
        if (m_length.isOff())
            return {};
        // Before the first second is told, a default one stands in for it.
        const ExerciseSecond last = m_last.value_or(ExerciseSecond{});
        const long long left = m_length.leftAfter(last);
        if (m_length.unit == SessionLength::Unit::Acts)
            return text(SessionActsLeft).arg(left);
        // The minutes are up; the act they ended in runs to its end.
        if (left == 0 && m_last)
            return text(SessionLastAct).arg(last.radSeconds - last.cycleSecond);
        // The seconds are padded to two digits: 125 left reads 2:05.
        return text(SessionTimeLeft)
            .arg(QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QChar('0')));
    }
    const SessionLength length = m_window.length();
    switch (length.unit) {
    case SessionLength::Unit::Minutes:
        return text(SessionSetMinutes).arg(length.amount);
    case SessionLength::Unit::Acts:
        return LoadCount(m_window.languageBase() + SessionSetActs, length.amount)
            .arg(length.amount);
    case SessionLength::Unit::Off:
        break;
    }
    return {};
}
