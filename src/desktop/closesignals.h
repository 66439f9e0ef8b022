// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C in a terminal, the terminal closing) asking
// the program to close: the signal handler only writes a byte to a pipe, and the event loop,
// watching the pipe, runs the close, so nothing but the handler runs in the signal's context.
// Any number of such signals before the close has run make one close: a logout sends SIGTERM
// and SIGHUP at once. Only a signal that comes while the user is asked whether to close
// without the settings ends the program at once, writing nothing: that close cannot finish by
// itself, and the user may be gone. A signal ignored when the program started (nohup) stays
// ignored. One per program.
class CloseSignals : public QObject
{
    Q_OBJECT

public:
    // `close` closes the program as the user would, and says whether it did; a close the user
    // declined is asked again by the next signal.
    explicit CloseSignals(std::function<bool()> close, QObject* parent = nullptr);
    ~CloseSignals() override;

    // Held while the user decides whether a close goes on without the settings.
    class UserDecides
    {
    public:
        UserDecides();
        ~UserDecides();
        UserDecides(const UserDecides&) = delete;
        UserDecides& operator=(const UserDecides&) = delete;
    };

private:
    void closeAsked();

    std::function<bool()> m_close;
    QSocketNotifier* m_notifier = nullptr;
    // A close asked for is running, or has closed the program.
    bool m_closing = false;
};
