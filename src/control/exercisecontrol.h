// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QDBusContext>
#include <QObject>
#include <QSet>
#include <QString>

#include "exercise/exercise.h"

class QDBusServiceWatcher;

// The exercise as the session bus sees it (exercise.xml): its state and its second, read as they
// are when asked, and its methods, each answered at once, with an error that says why where it
// cannot be done. It tells a change of state, never a second, but to a caller that asked for
// them. It reaches the window only through the calls it is given.
class ExerciseControl : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Zelvan.Exercise")
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(uint CycleSecond READ cycleSecond)
    Q_PROPERTY(uint RadSeconds READ radSeconds)
    Q_PROPERTY(qulonglong ElapsedSeconds READ elapsedSeconds)
    Q_PROPERTY(QString Programme READ programme)

public:
    // What it asks of the window.
    struct Window
    {
        // A dialog or a box of the window's is open, which a Begin is not to go behind.
        std::function<bool()> busy;
        // The programme in force by name, "" for none; and one put in force by name, while
        // stopped, false where there is none of that name.
        std::function<QString()> programme;
        std::function<bool(const QString&)> choose;
        // Begin or Stop, as the button does; Pause or Go on, as the Exercise menu does; the
        // window shown and raised.
        std::function<void()> beginOrStop;
        std::function<void()> pauseOrGoOn;
        std::function<void()> show;
    };

    ExerciseControl(const Exercise& exercise, Window window, QObject* parent = nullptr);

    QString state() const;
    uint cycleSecond() const { return uint(m_exercise.cycleSecond()); }
    uint radSeconds() const { return uint(m_exercise.radSeconds()); }
    qulonglong elapsedSeconds() const { return qulonglong(m_exercise.elapsedSeconds()); }
    QString programme() const { return m_window.programme(); }

    // The window is closing: every call is refused from now on, so that a second start opens a
    // window of its own.
    void closing() { m_closing = true; }
    // Tells StateChanged, and PropertiesChanged, as the exercise's state changes.
    void stateChanged();
    // Sends Second to each caller that asked for it.
    void second(const ExerciseSecond& second);

public slots:
    Q_SCRIPTABLE void Begin(const QString& programme);
    Q_SCRIPTABLE void Stop();
    Q_SCRIPTABLE void Pause();
    Q_SCRIPTABLE void GoOn();
    Q_SCRIPTABLE void Show(const QString& programme);
    Q_SCRIPTABLE void WatchSeconds(bool on);

signals:
    Q_SCRIPTABLE void StateChanged(const QString& state, uint cycleSecond, uint radSeconds,
                                   const QString& programme);
    // Declared for what the interface says of it; sent to each watcher alone by second().
    Q_SCRIPTABLE void Second(uint cycleSecond, uint radSeconds, qulonglong elapsedSeconds);

private:
    // Whether a call is refused, and answered so: every call once the window is closing; and,
    // `when`, with `error` and `message`.
    bool refusedWhileClosing();
    bool refused(bool when, const char* error, const QString& message);

    const Exercise& m_exercise;
    Window m_window;
    bool m_closing = false;
    QSet<QString> m_watchers;
    QDBusServiceWatcher* m_leaving = nullptr;
};
