// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

// Whether the desktop's panel answers on the session bus, found out without ever waiting on it.
// The toolkit's panel icon asks the panel's watcher (org.kde.StatusNotifierWatcher) on the
// window's own thread, waiting up to 25 seconds for each answer: a panel that hangs, or a
// desktop shell stuck at login, would stop the window and the exercise with it. This asks the
// same questions (the watcher's description, and whether a panel hosts icons) asynchronously,
// and calls a watcher that does not answer within a moment one that does not answer; it asks
// again when asked again, every few seconds while told to keep asking, and whenever another
// program takes the watcher's name.
// It also tells when the watcher's name leaves the bus: the panel is gone.
class PanelHostWatch : public QObject
{
    Q_OBJECT

public:
    enum class State {
        // Not asked yet, or no answer yet.
        Unknown,
        // No watcher on the bus, or no bus: the toolkit finds that out at once for itself.
        NoWatcher,
        // The watcher answered at once; whether a panel hosts icons through it.
        Hosting,
        NotHosting,
        // The watcher did not answer within the moment it had.
        NotAnswering,
    };

    // How long a watcher may take to answer; a healthy one answers within milliseconds.
    static constexpr int AnswerMs = 1000;
    // How often a watcher that did not answer is asked again, while somebody still asks.
    static constexpr int AgainMs = 10'000;

    explicit PanelHostWatch(QObject* parent = nullptr);
    ~PanelHostWatch() override;

    // Starts finding out, once; a watcher that did not answer is asked again.
    void ask();
    // Whether it is asked again while the watcher does not answer.
    void keepAsking(bool keep);
    State state() const { return m_state; }
    // Whether the toolkit's panel icon may ask the desktop now without waiting on it.
    bool safeToAsk() const;

signals:
    // The state changed.
    void answered(PanelHostWatch::State state);
    // The watcher's name left the bus: the panel went away.
    void gone();

private:
    void probe();
    void settle(State state);

    State m_state = State::Unknown;
    bool m_watching = false;
    bool m_probing = false;
    bool m_keepAsking = false;
    QDBusServiceWatcher* m_names = nullptr;
    QTimer m_again;
};
