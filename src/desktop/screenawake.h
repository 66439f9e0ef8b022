// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QDBusMessage>
#include <QObject>

// Asks the desktop not to blank or lock the screen while an exercise runs: the user breathes by
// it, often without touching a key for many minutes. It asks org.freedesktop.ScreenSaver on the
// session bus and, where that is not there or refuses (a sandbox, a desktop that leaves the
// screen saver's interface out), the desktop portal's Inhibit. Without a bus or either service
// it does nothing, with no error and no delay, since every call but the last one at close is
// made without waiting for its answer.
class ScreenAwake : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ScreenAwake() override;

    // The exercise began.
    void hold();
    // The exercise stopped; `waitForIt` when the program is about to end.
    void release(bool waitForIt = false);

private:
    // Sends `inhibit`, one of the two services' requests, and takes its answer.
    void ask(const QDBusMessage& inhibit);

    // The call that gives back the hold in force, once a service has granted it.
    std::optional<QDBusMessage> m_giveBack;
    // A hold asked for whose answer has not come yet.
    bool m_asking = false;
    // The hold was released before its answer came: it is given back when it comes.
    bool m_releaseOnAnswer = false;
};
