#include "desktop/screenawake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

QDBusMessage unInhibit(uint cookie)
{
    QDBusMessage message = screenSaverCall(QStringLiteral("UnInhibit"));
    message << cookie;
    return message;
}

} // namespace

ScreenAwake::~ScreenAwake() = default;

void ScreenAwake::hold()
{
    m_releaseOnAnswer = false;
    if (m_cookie || m_asking)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage inhibit = screenSaverCall(QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("Zelvan") << QStringLiteral("Breathing exercise in progress");
    m_asking = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_asking = false;
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError())
            return; // no such service: nothing to hold
        if (m_releaseOnAnswer) {
            m_releaseOnAnswer = false;
            QDBusConnection::sessionBus().asyncCall(unInhibit(reply.value()));
            return;
        }
        m_cookie = reply.value();
    });
}

void ScreenAwake::release(bool waitForIt)
{
    if (m_asking)
        m_releaseOnAnswer = true;
    if (!m_cookie)
        return;
    const QDBusMessage message = unInhibit(*m_cookie);
    m_cookie.reset();
    // Before the program ends the answer is awaited, so that the call leaves at all; the
    // service that gave the cookie is there to answer it.
    if (waitForIt)
        QDBusConnection::sessionBus().call(message, QDBus::Block, 2000);
    else
        QDBusConnection::sessionBus().asyncCall(message);
}
