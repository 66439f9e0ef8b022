// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/panelhostwatch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {

// Probes the watcher with two chained asynchronous calls and passes each outcome to settle(),
// which records the state, tells listeners of a change and arms the retry timer. The first ask()
// subscribes to changes of the name's owner and starts a probe; later probes come from a new
// owner, the timer or another ask(). The flag for a running probe keeps ask() and keepAsking()
// from starting work that its result will bring anyway.
const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

} // namespace

PanelHostWatch::PanelHostWatch(QObject* parent) : QObject(parent)
{
    m_again.setInterval(AgainMs);
    m_again.setSingleShot(true);
    connect(&m_again, &QTimer::timeout, this, &PanelHostWatch::probe);
}

PanelHostWatch::~PanelHostWatch() = default;

void PanelHostWatch::ask()
{
    if (m_watching) {
        // Once watching, only an unanswered watcher is worth another probe; other states are
        // updated by the owner changes.
        if (m_state == State::NotAnswering && !m_probing)
            probe();
        return;
    }
    m_watching = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus the state stays NoWatcher, and later calls to ask() return early because
    // m_watching is already set.
    if (!bus.isConnected()) {
        settle(State::NoWatcher);
        return;
    }
    // The bus itself tells of the name's owners; it is never the panel that is waited on.
    m_names = new QDBusServiceWatcher(Watcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_names, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // An empty new owner means the name was given up. The state is settled first, so a
                // slot on gone() already sees NoWatcher.
                if (newOwner.isEmpty()) {
                    settle(State::NoWatcher);
                    emit gone();
                } else {
                    probe();
                }
            });
    probe();
}

void PanelHostWatch::keepAsking(bool keep)
{
    m_keepAsking = keep;
    // While a probe runs the timer is left alone, since settle() starts it if that probe also gets
    // no answer.
    if (!keep)
        m_again.stop();
    else if (m_state == State::NotAnswering && !m_probing && !m_again.isActive())
        m_again.start();
}

bool PanelHostWatch::safeToAsk() const
{
    // NotHosting counts too, because the watcher did reply; Unknown and NotAnswering are the
    // states in which a blocking call might hang.
    return m_state == State::NoWatcher || m_state == State::Hosting || m_state == State::NotHosting;
}

void PanelHostWatch::probe()
{
    // This probe takes the place of a retry still waiting, for example when a new owner appears
    // before the timer fires.
    m_again.stop();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The two questions the toolkit asks, in its order: the watcher's description, then its
    // property. Each must come back within the moment.
    m_probing = true;
    const QDBusMessage describe = QDBusMessage::createMethodCall(
        Watcher, WatcherPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"));
    // Each question has its own limit, so a slow watcher can take nearly 2000 ms over both. The
    // call watcher is a child of this object and goes with it if the answer is still pending.
    auto* described = new QDBusPendingCallWatcher(bus.asyncCall(describe, AnswerMs), this);
    connect(
        described, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusMessage reply = call->reply();
            if (reply.type() == QDBusMessage::ErrorMessage) {
                m_probing = false;
                // A timeout arrives as NoReply. Other errors except ServiceUnknown are still
                // replies, so they count as NotHosting, not as a hang.
                settle(reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                           ? State::NotAnswering
                       : reply.errorName() ==
                               QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                           ? State::NoWatcher
                           : State::NotHosting);
                return;
            }
            QDBusMessage property = QDBusMessage::createMethodCall(
                Watcher, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"));
            property << Watcher << QStringLiteral("IsStatusNotifierHostRegistered");
            auto* asked = new QDBusPendingCallWatcher(
                QDBusConnection::sessionBus().asyncCall(property, AnswerMs), this);
            connect(
                asked, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* got) {
                    got->deleteLater();
                    m_probing = false;
                    const QDBusPendingReply<QDBusVariant> answer = *got;
                    if (answer.isError()) {
                        settle(answer.error().type() == QDBusError::NoReply ? State::NotAnswering
                                                                            : State::NotHosting);
                        return;
                    }
                    settle(answer.value().variant().toBool() ? State::Hosting : State::NotHosting);
                });
        });
}

void PanelHostWatch::settle(State state)
{
    // This must come before the equality check: the timer is single-shot, and a second
    // NotAnswering in a row would otherwise return early and end the retries.
    if (state == State::NotAnswering && m_keepAsking && !m_again.isActive())
        m_again.start();
    if (state == m_state)
        return;
    // Stored before the signal, so slots that call state() or safeToAsk() get the new value.
    m_state = state;
    emit answered(state);
}
