// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/exercisecontrol.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QVariantMap>

#include "control/controlnames.h"

// Answers the bus calls that drive the exercise and reports its state back to the bus. The methods
// check first, through refused or refusedWhileClosing, which send the error reply themselves, and
// then act through the callbacks in m_window; the exercise is taken as const and only read. Its
// changes return through stateChanged and second, which connectControl wires up, and go out as
// signals. Once m_closing is set, calls are turned down before they act. The exercise must outlive
// this object.
ExerciseControl::ExerciseControl(const Exercise& exercise, Window window, QObject* parent)
    : QObject(parent), m_exercise(exercise), m_window(std::move(window))
{}

QString ExerciseControl::state() const
{
    switch (m_exercise.state()) {
    case Exercise::State::Stopped:
        return QString::fromLatin1(StateStopped);
    case Exercise::State::LeadIn:
        return QString::fromLatin1(StateLeadIn);
    case Exercise::State::Running:
        return QString::fromLatin1(StateRunning);
    case Exercise::State::Paused:
        return QString::fromLatin1(StatePaused);
    }
    // Reached only by a value outside the enumeration, which is reported as stopped.
    return QString::fromLatin1(StateStopped);
}

// True means the error reply is already sent and the caller must return without acting.
bool ExerciseControl::refusedWhileClosing()
{
    if (m_closing)
        sendErrorReply(QString::fromLatin1(ControlErrorClosing),
                       QStringLiteral("Zelvan is closing."));
    return m_closing;
}

// Closing is checked first, so a closing window gives that error whatever else is wrong; the
// command line relies on it to open a window of its own. `when` is worked out before the call,
// side effects included.
bool ExerciseControl::refused(bool when, const char* error, const QString& message)
{
    if (refusedWhileClosing())
        return true;
    if (when)
        sendErrorReply(QString::fromLatin1(error), message);
    return when;
}

void ExerciseControl::Begin(const QString& programme)
{
    // The order matters: choose puts the programme in force, so it comes last and is not reached
    // when an earlier check refuses. Begin("X") during an exercise is refused and leaves the
    // programme as it was.
    if (refused(m_exercise.state() != Exercise::State::Stopped, ControlErrorRefused,
                QStringLiteral("An exercise is running already.")) ||
        refused(m_window.busy(), ControlErrorBusy,
                QStringLiteral("A dialog is open in Zelvan: close it first.")) ||
        refused(!programme.isEmpty() && !m_window.choose(programme), ControlErrorNoProgramme,
                QStringLiteral("There is no programme named '%1'.").arg(programme)))
        return;
    m_window.beginOrStop();
}

void ExerciseControl::Stop()
{
    // beginOrStop is a toggle, and this check keeps it from beginning an exercise. A lead-in or a
    // paused exercise can be stopped too.
    if (refused(m_exercise.state() == Exercise::State::Stopped, ControlErrorRefused,
                QStringLiteral("No exercise is running.")))
        return;
    m_window.beginOrStop();
}

void ExerciseControl::Pause()
{
    // Only Running will do: a lead-in cannot be paused, and a second Pause is refused instead of
    // going on with the exercise.
    if (refused(m_exercise.state() != Exercise::State::Running, ControlErrorRefused,
                QStringLiteral("No exercise is running to pause.")))
        return;
    m_window.pauseOrGoOn();
}

void ExerciseControl::GoOn()
{
    if (refused(m_exercise.state() != Exercise::State::Paused, ControlErrorRefused,
                QStringLiteral("No exercise is paused.")))
        return;
    m_window.pauseOrGoOn();
}

void ExerciseControl::Show(const QString& programme)
{
    if (refusedWhileClosing())
        return;
    // The window comes forward before the programme is looked at, so a caller that gets an error
    // below has still had it shown.
    m_window.show();
    if (programme.isEmpty() ||
        refused(m_exercise.state() != Exercise::State::Stopped, ControlErrorRefused,
                QStringLiteral("An exercise is running: the programme '%1' was not put in force.")
                    .arg(programme)))
        return;
    // The result is not needed, as nothing follows; the call is made for its error reply.
    refused(!m_window.choose(programme), ControlErrorNoProgramme,
            QStringLiteral("There is no programme named '%1'.").arg(programme));
}

void ExerciseControl::WatchSeconds(bool on)
{
    if (refusedWhileClosing())
        return;
    // The caller's unique name on the bus, known only while its call is being handled.
    const QString caller = message().service();
    // Made at the first request, because connection() too is known only during a call.
    if (!m_leaving) {
        m_leaving = new QDBusServiceWatcher(this);
        m_leaving->setConnection(connection());
        m_leaving->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(m_leaving, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString& gone) {
                    // A caller that leaves the bus without switching the seconds off is forgotten
                    // here, or it would be sent signals for as long as the window runs.
                    m_watchers.remove(gone);
                    m_leaving->removeWatchedService(gone);
                });
    }
    // Requests are not counted: switching on twice watches once, and a single off ends it. An off
    // from a caller that never asked changes nothing.
    if (on && !m_watchers.contains(caller)) {
        m_watchers.insert(caller);
        m_leaving->addWatchedService(caller);
    } else if (!on && m_watchers.remove(caller)) {
        m_leaving->removeWatchedService(caller);
    }
}

void ExerciseControl::stateChanged()
{
    emit StateChanged(state(), cycleSecond(), radSeconds(), programme());
    // Qt does not send this standard signal for exported properties, so it is built by hand. It
    // carries all five values, changed or not, and the empty list says that none has to be read
    // again.
    QDBusMessage changed = QDBusMessage::createSignal(
        QString::fromLatin1(ControlObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    changed << QString::fromLatin1(ControlInterface)
            << QVariantMap{{QStringLiteral("State"), state()},
                           {QStringLiteral("CycleSecond"), cycleSecond()},
                           {QStringLiteral("RadSeconds"), radSeconds()},
                           {QStringLiteral("ElapsedSeconds"), elapsedSeconds()},
                           {QStringLiteral("Programme"), programme()}}
            << QStringList();
    QDBusConnection::sessionBus().send(changed);
}

void ExerciseControl::second(const ExerciseSecond& second)
{
    // Addressed to each watcher alone, so other programs on the bus are not woken every second.
    // The casts fix the argument types on the wire: two 32-bit numbers and one of 64 bits, all
    // unsigned.
    for (const QString& watcher : std::as_const(m_watchers)) {
        QDBusMessage told = QDBusMessage::createTargetedSignal(
            watcher, QString::fromLatin1(ControlObjectPath), QString::fromLatin1(ControlInterface),
            QStringLiteral("Second"));
        told << uint(second.cycleSecond) << uint(second.radSeconds)
             << qulonglong(second.elapsedSeconds);
        QDBusConnection::sessionBus().send(told);
    }
}
