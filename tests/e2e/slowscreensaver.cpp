// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's screen saver in a process of its own, for the real-window checks: it grants
// every hold and answers a release only half a second after it came, telling then whether the
// program that asked is still on the bus to receive the answer. One line on standard output for
// each thing it does.
#include <cstdio>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>

namespace {

void say(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

class SlowScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public slots:
    uint Inhibit(const QString&, const QString&)
    {
        say("Inhibit");
        return 7;
    }
    void UnInhibit(uint)
    {
        say("UnInhibit");
        setDelayedReply(true);
        const QDBusMessage call = message();
        QTimer::singleShot(500, this, [call] {
            QDBusConnection bus = QDBusConnection::sessionBus();
            say(bus.interface()->isServiceRegistered(call.service())
                    ? "answered while the program was there"
                    : "the program was gone before the answer");
            bus.send(call.createReply());
        });
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    SlowScreenSaver saver;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")) ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                            QDBusConnection::ExportAllSlots)) {
        std::fprintf(stderr, "cannot serve on the session bus\n");
        return 1;
    }
    say("serving");
    return QCoreApplication::exec();
}

#include "slowscreensaver.moc"
