// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/screenawake.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>

namespace {

const QString ScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Reason = QStringLiteral("Breathing exercise in progress");

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(
        ScreenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"), ScreenSaver, method);
}

QDBusMessage screenSaverInhibit()
{
    QDBusMessage message = screenSaverCall(QStringLiteral("Inhibit"));
    message << QStringLiteral("Zelvan") << Reason;
    return message;
}

QDBusMessage portalInhibit()
{
    // Only the idle flag: the user may still log out, switch user or suspend on purpose.
    constexpr uint Idle = 8;
    QDBusMessage message = QDBusMessage::createMethodCall(
        Portal, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    message << QString() << Idle << QVariantMap{{QStringLiteral("reason"), Reason}};
    return message;
}

// The call that gives back what `reply`, the answer to `inhibit`, granted; none when it granted
// nothing.
std::optional<QDBusMessage> giveBackOf(const QDBusMessage& inhibit, const QDBusMessage& reply)
{
    if (inhibit.service() == ScreenSaver && reply.signature() == QLatin1String("u")) {
        QDBusMessage unInhibit = screenSaverCall(QStringLiteral("UnInhibit"));
        unInhibit << reply.arguments().constFirst();
        return unInhibit;
    }
    // The portal's hold lasts as long as the request it answered with.
    if (inhibit.service() == Portal && reply.signature() == QLatin1String("o"))
        return QDBusMessage::createMethodCall(
            Portal, reply.arguments().constFirst().value<QDBusObjectPath>().path(),
            QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close"));
    return std::nullopt;
}

} // namespace

ScreenAwake::~ScreenAwake() = default;

void ScreenAwake::hold()
{
    m_releaseOnAnswer = false;
    if (m_giveBack || m_asking)
        return;
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    m_asking = true;
    ask(screenSaverInhibit());
}

void ScreenAwake::ask(const QDBusMessage& inhibit)
{
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, inhibit] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ErrorMessage && inhibit.service() == ScreenSaver &&
            !m_releaseOnAnswer) {
            ask(portalInhibit());
            return;
        }
        m_asking = false;
        std::optional<QDBusMessage> giveBack = giveBackOf(inhibit, reply);
        if (!giveBack)
            return; // neither service: nothing to hold
        if (m_releaseOnAnswer) {
            m_releaseOnAnswer = false;
            QDBusConnection::sessionBus().asyncCall(*giveBack);
            return;
        }
        m_giveBack = std::move(giveBack);
    });
}

void ScreenAwake::release(bool waitForIt)
{
    if (m_asking)
        m_releaseOnAnswer = true;
    if (!m_giveBack)
        return;
    const QDBusMessage message = *m_giveBack;
    m_giveBack.reset();
    // Before the program ends the answer is awaited, so that the call leaves at all; the
    // service that granted the hold is there to answer it.
    if (waitForIt)
        QDBusConnection::sessionBus().call(message, QDBus::Block, 2000);
    else
        QDBusConnection::sessionBus().asyncCall(message);
}
