// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelicon/panelhostwatch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace {

// Serves both as the service's name on the bus and as the name of its interface.
const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

// Whether a program owns the X11 system tray of the default screen; never on Wayland or
// offscreen, where there is no X11 connection.
bool x11TrayOwned()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    // The tray's selection is named by screen: _NET_SYSTEM_TRAY_S0 for screen 0.
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.constData(), False)) != None;
}

} // namespace

PanelHostWatch::PanelHostWatch(QObject* parent) : QObject(parent)
{
    m_again.setInterval(AgainMs);
    // Single shot: settle() starts it anew once an answer is in, so the interval runs from the
    // answer and not from the question.
    m_again.setSingleShot(true);
    connect(&m_again, &QTimer::timeout, this, &PanelHostWatch::probe);
}

PanelHostWatch::~PanelHostWatch() = default;

void PanelHostWatch::ask()
{
    // A later call asks only where the last answer was a negative one and no question is out; the
    // signals connected below are set up once.
    if (m_watching) {
        if (askingAgain() && !m_probing)
            probe();
        return;
    }
    m_watching = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        settleWithoutWatcher();
        return;
    }
    // The bus itself tells of the name's owners; it is never the panel that is waited on.
    m_names = new QDBusServiceWatcher(Watcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_names, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // An empty new owner means the name was given up. The state is settled before
                // gone() is emitted, so a slot that reads state() finds the new one.
                if (newOwner.isEmpty()) {
                    settleWithoutWatcher();
                    emit gone();
                } else {
                    probe();
                }
            });
    // A signal the watcher sends: no call to it, no wait.
    bus.connect(Watcher, WatcherPath, Watcher, QStringLiteral("StatusNotifierHostRegistered"), this,
                SLOT(hostRegistered()));
    // The signals above tell of changes only; a watcher already on the bus has to be asked.
    probe();
}

void PanelHostWatch::keepAsking(bool keep)
{
    m_keepAsking = keep;
    // With a question still out the timer is left alone, since settle() starts it when the answer
    // comes.
    if (!keep)
        m_again.stop();
    else if (askingAgain() && !m_probing && !m_again.isActive())
        m_again.start();
}

bool PanelHostWatch::askingAgain() const
{
    // Unknown is left out: the first answer is still to come, and the probe under way will bring
    // it.
    return m_state == State::NotAnswering || m_state == State::NoPanel;
}

void PanelHostWatch::hostRegistered()
{
    if (!m_probing)
        probe();
}

void PanelHostWatch::probe()
{
    // Whatever led to this probe, a pending repeat is dropped; settle() starts a full interval
    // again if the answer is negative.
    m_again.stop();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        settleWithoutWatcher();
        return;
    }
    // The two questions the toolkit asks, in its order: the watcher's description, then its
    // property. Each must come back within the moment.
    m_probing = true;
    const QDBusMessage describe = QDBusMessage::createMethodCall(
        Watcher, WatcherPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"));
    auto* described = new QDBusPendingCallWatcher(bus.asyncCall(describe, AnswerMs), this);
    connect(described, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusMessage reply = call->reply();
                // NoReply is also how a timeout comes back: somebody may own the name but stays
                // silent. Other errors, such as a name nobody owns, count as no watcher, which
                // leaves the X11 tray to look for.
                if (reply.type() == QDBusMessage::ErrorMessage) {
                    m_probing = false;
                    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
                        settle(State::NotAnswering);
                    else
                        settleWithoutWatcher();
                    return;
                }
                // Asked only once the first answer is in, so a probe may take up to AnswerMs
                // twice, 2 seconds in all. m_probing stays set across both questions.
                QDBusMessage property = QDBusMessage::createMethodCall(
                    Watcher, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("Get"));
                property << Watcher << QStringLiteral("IsStatusNotifierHostRegistered");
                auto* asked = new QDBusPendingCallWatcher(
                    QDBusConnection::sessionBus().asyncCall(property, AnswerMs), this);
                connect(asked, &QDBusPendingCallWatcher::finished, this,
                        [this](QDBusPendingCallWatcher* got) {
                            got->deleteLater();
                            m_probing = false;
                            const QDBusPendingReply<QDBusVariant> answer = *got;
                            // Silence is kept apart from a refusal: a property that is false, or
                            // an error of another kind, goes on to the X11 tray.
                            if (answer.isError() && answer.error().type() == QDBusError::NoReply)
                                settle(State::NotAnswering);
                            else if (!answer.isError() && answer.value().variant().toBool())
                                settle(State::Hosting);
                            else
                                settleWithoutWatcher();
                        });
            });
}

void PanelHostWatch::settleWithoutWatcher()
{
    settle(x11TrayOwned() ? State::X11Tray : State::NoPanel);
}

void PanelHostWatch::settle(State state)
{
    // Comes before the return below: a repeated NoPanel changes nothing and emits nothing, yet
    // must start the timer, or the asking would end after the first repeat.
    if (m_keepAsking && (state == State::NotAnswering || state == State::NoPanel) &&
        !m_again.isActive())
        m_again.start();
    if (state == m_state)
        return;
    // Stored before the signal, so that slots calling state() or keepAsking() work with the new
    // answer.
    m_state = state;
    emit answered(state);
}
