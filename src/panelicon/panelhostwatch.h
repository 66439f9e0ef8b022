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
// again when asked again, every few seconds while told to keep asking, whenever another program
// takes the watcher's name, and whenever a panel tells the watcher it hosts icons. Where no panel
// hosts icons through a watcher, it looks for an X11 tray itself: the toolkit decides once a run,
// at its first look, whether a watcher's panel is there, and one asked before a panel comes (a
// login whose panel is still starting) would never use it.
// It also tells when the watcher's name leaves the bus: the panel is gone.
class PanelHostWatch : public QObject
{
    Q_OBJECT

public:
    enum class State {
        // Not asked yet, or no answer yet.
        Unknown,
        // A panel hosts icons through the watcher, which answered at once.
        Hosting,
        // None does, or there is no watcher or no bus; but an X11 tray is there.
        X11Tray,
        // Neither.
        NoPanel,
        // The watcher did not answer within the moment it had.
        NotAnswering,
    };

    // How long a watcher may take to answer; a healthy one answers within milliseconds.
    static constexpr int AnswerMs = 1000;
    // How often the desktop is asked again while somebody still asks and no panel hosts icons.
    static constexpr int AgainMs = 10'000;

    explicit PanelHostWatch(QObject* parent = nullptr);
    ~PanelHostWatch() override;

    // Starts finding out, once; where no panel was found, or the watcher did not answer, asks
    // again.
    void ask();
    // Whether it is asked again while no panel hosts icons.
    void keepAsking(bool keep);
    State state() const { return m_state; }

signals:
    // The state changed.
    void answered(PanelHostWatch::State state);
    // The watcher's name left the bus: the panel went away.
    void gone();

private slots:
    // A panel told the watcher it hosts icons.
    void hostRegistered();

private:
    void probe();
    // No panel hosts icons through a watcher: an X11 tray, or none.
    void settleWithoutWatcher();
    void settle(State state);
    bool askingAgain() const;

    State m_state = State::Unknown;
    bool m_watching = false;
    bool m_probing = false;
    bool m_keepAsking = false;
    QDBusServiceWatcher* m_names = nullptr;
    QTimer m_again;
};
