// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/controlwiring.h"

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPushButton>
#include <QTimer>

#include "control/controlnames.h"
#include "control/exercisecontrol.h"
#include "exercise/exercise.h"
#include "programmes/programmekeeper.h"
#include "widgets/tagbutton.h"
#include "window/timer.h"

namespace {

// RequestName's flag DBUS_NAME_FLAG_DO_NOT_QUEUE, and its answers that make this the owner:
// now, or already (a window made again in the same run).
constexpr uint DoNotQueue = 4;
constexpr uint PrimaryOwner = 1;
constexpr uint AlreadyOwner = 4;

// Builds a call to the bus itself without sending it; the caller appends the arguments.
QDBusMessage busCall(const char* method)
{
    return QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QString::fromLatin1(method));
}

// Registers the object before asking for the name, so that whoever finds the name owned also finds
// the object behind it. Without a bus, or if the object cannot be registered, it returns and the
// window runs on without control.
void offer(ExerciseControl* control)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const QString path = QString::fromLatin1(ControlObjectPath);
    if (!bus.registerObject(path, control,
                            QDBusConnection::ExportScriptableSlots |
                                QDBusConnection::ExportScriptableSignals |
                                QDBusConnection::ExportAllProperties))
        return;
    QDBusMessage request = busCall("RequestName");
    request << QString::fromLatin1(ControlBusName) << DoNotQueue;
    // The answer arrives through the event loop, so nothing waits here. As a child of control, the
    // watcher goes with it if the window closes first.
    auto* asked = new QDBusPendingCallWatcher(bus.asyncCall(request), control);
    QObject::connect(asked, &QDBusPendingCallWatcher::finished, control,
                     [path](QDBusPendingCallWatcher* answered) {
                         // Deleted later, not at once, because the watcher is still emitting the
                         // signal that runs this.
                         answered->deleteLater();
                         const QDBusPendingReply<uint> reply = *answered;
                         // Since the request does not queue, a name held by another process is
                         // answered with 3, which matches neither constant; the object is then
                         // withdrawn. An error reply takes the same path.
                         if (!reply.isError() &&
                             (reply.value() == PrimaryOwner || reply.value() == AlreadyOwner))
                             return;
                         QDBusConnection::sessionBus().unregisterObject(path);
                         std::fprintf(stderr,
                                      "Zelvan: another Zelvan answers on the session bus; this "
                                      "one is driven from its window alone.\n");
                     });
}

} // namespace

// Call it once the window has its exercise, which is dereferenced here. The control is a child of
// the window and goes with it; `programmes` is kept by reference and must last as long as the
// control can be called.
void connectControl(TZelvanTimer& window, ProgrammeKeeper& programmes)
{
    Exercise* exercise = window.exercise();
    // The callbacks press the window's own button and menu item, so a command from the bus takes
    // the same path as one from the user. Both are toggles: ExerciseControl has to check the state
    // before it uses them, or a Stop could begin an exercise.
    auto* control = new ExerciseControl(
        *exercise,
        {.busy = [] { return QApplication::activeModalWidget() != nullptr; },
         .programme = [&window] { return window.programmeInForce(); },
         .choose = [&programmes](const QString& name) { return programmes.choose(name, true); },
         .beginOrStop = [&window] { window.StartButton->click(); },
         .pauseOrGoOn = [&window] { window.PauseItem->trigger(); },
         .show = [&window] { window.showFromPanel(false); }},
        &window);
    QObject::connect(exercise, &Exercise::stateChanged, control, &ExerciseControl::stateChanged);
    QObject::connect(exercise, &Exercise::secondShown, control, &ExerciseControl::second);
    // Given back as the window goes, not as the program ends, which may wait for the journal:
    // a Zelvan started meanwhile opens a window of its own.
    QObject::connect(&window, &TZelvanTimer::closed, control, [control] {
        control->closing();
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        QDBusMessage release = busCall("ReleaseName");
        release << QString::fromLatin1(ControlBusName);
        // Sent without waiting for the answer, so a slow bus does not hold up the closing. The
        // name goes before the object, so a new caller finds no owner instead of an owner without
        // its object.
        bus.call(release, QDBus::NoBlock);
        bus.unregisterObject(QString::fromLatin1(ControlObjectPath));
    });
    // Once the window is up: the bus's hello costs the first frame nothing.
    QTimer::singleShot(0, control, [control] { offer(control); });
}
