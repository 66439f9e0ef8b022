// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminder/remind.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>

#include "control/controlnames.h"
#include "journal/journalfile.h"
#include "messages/messagebox.h"
#include "settings/settingsfile.h"
#include "texts/texttable.h"

namespace {

// Sends one desktop notification, unless the journal or a running Zelvan shows that none is
// needed, and starts the program if the user asks for it. The journal is looked at first, then the
// session bus is asked about an exercise under way, and only then is the notification sent. After
// that the event loop runs until the notification is answered or closed, or the time limit passes.
// The outcome of the wait is left in the Answer object, which is read once the loop has ended.
const QString Notifications = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
// How long the notification server and a running Zelvan have to answer, and how long the
// reminder waits for what the user does with it: the rest of a morning.
constexpr int AnswerLimitMs = 5'000;
constexpr int WaitLimitMs = 6 * 60 * 60 * 1000;

void say(const QString& line)
{
    // The line is an argument and not the format itself, so a '%' in a path is printed as it
    // stands.
    std::fprintf(stderr, "Zelvan: %s\n", qPrintable(line));
}

bool practisedToday(const QString& journal)
{
    const QDate today = QDate::currentDate();
    const JournalReading reading = readJournal(journal, today);
    if (!reading.readable) {
        say(QStringLiteral("the journal at %1 cannot be read; reminding all the same.")
                .arg(journal));
        return false;
    }
    // Days are compared in local time: an exercise begun at 23:30 UTC yesterday counts as today's
    // where the clock is two hours ahead, since it began at 01:30 there.
    for (const JournalEntry& entry : reading.contents.entries)
        if (entry.start.toLocalTime().date() == today)
            return true;
    return false;
}

// Whether the Zelvan running in this session, if any, has an exercise under way.
bool exerciseUnderWay(QDBusConnection& bus)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString::fromLatin1(ControlBusName), QString::fromLatin1(ControlObjectPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString::fromLatin1(ControlInterface) << QStringLiteral("State");
    // Otherwise the bus might start Zelvan merely to answer the question. With none running, the
    // call fails and no exercise counts as under way.
    get.setAutoStartService(false);
    const QDBusMessage reply = bus.call(get, QDBus::Block, AnswerLimitMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    // A reply without the expected value turns into an empty string step by step, with no failure
    // on the way, and is taken as no exercise under way.
    const QString state = reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    return !state.isEmpty() && state != QString::fromLatin1(StateStopped);
}

// What the user does with the notification.
class Answer : public QObject
{
    Q_OBJECT

public:
    uint id = 0;
    bool begin = false;

public slots:
    void invoked(uint notification, const QString& action)
    {
        // The server's signals tell of other programs' notifications too, so any with another id
        // is passed over.
        if (notification != id)
            return;
        // "default" is a click on the notification itself, "begin" its button; both begin an
        // exercise.
        begin = action == QStringLiteral("begin") || action == QStringLiteral("default");
        QCoreApplication::quit();
    }
    void closed(uint notification, uint)
    {
        // `begin` is left as it is, so a close that follows the button's press does not undo it.
        if (notification == id)
            QCoreApplication::quit();
    }
};

} // namespace

// Returns 0 when the reminder was not needed, was left unanswered, or led to the program being
// started; 1 when there is no session bus, the notification was not taken, or the program could
// not be started. It runs the event loop itself, so the application object must exist and its loop
// must not be running yet.
int remind(const QString& settingsFolder, const QString& program)
{
    if (practisedToday(journalPathIn(settingsFolder))) {
        say(QStringLiteral("an exercise is journalled today; no reminder."));
        return 0;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        say(QStringLiteral("no session bus to send the reminder on."));
        return 1;
    }
    // An exercise still running may not be in the journal yet, so the check above does not cover
    // it.
    if (exerciseUnderWay(bus)) {
        say(QStringLiteral("an exercise is under way; no reminder."));
        return 0;
    }
    const TimerSettings settings = readSettings(QDir(settingsFolder).filePath(SettingsFileName));
    const int base = settings.russian ? RussianBase : EnglishBase;
    Answer answer;
    // Listened for before the notification is sent, so that no quick answer is missed.
    bus.connect(Notifications, NotificationsPath, Notifications, QStringLiteral("ActionInvoked"),
                &answer, SLOT(invoked(uint, QString)));
    bus.connect(Notifications, NotificationsPath, Notifications,
                QStringLiteral("NotificationClosed"), &answer, SLOT(closed(uint, uint)));
    const QString begin = LoadText(base + TextOffset::BeginText);
    QDBusMessage notify = QDBusMessage::createMethodCall(Notifications, NotificationsPath,
                                                         Notifications, QStringLiteral("Notify"));
    // The types must match what Notify expects, hence the explicit uint and int. The 0 replaces no
    // earlier notification, and the -1 leaves it to the server how long this one shows. The
    // actions are pairs of a key and its label.
    notify << ApplicationTitle << uint(0) << QStringLiteral(ZELVAN_APP_ID)
           << LoadText(base + TextOffset::ReminderSummary)
           << LoadText(base + TextOffset::ReminderBody)
           << QStringList{QStringLiteral("default"), begin, QStringLiteral("begin"), begin}
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral(ZELVAN_APP_ID)}}
           << int(-1);
    const QDBusMessage sent = bus.call(notify, QDBus::Block, AnswerLimitMs);
    if (sent.type() != QDBusMessage::ReplyMessage) {
        say(QStringLiteral("the desktop's notifications did not take the reminder: %1")
                .arg(sent.errorMessage()));
        return 1;
    }
    // The blocking call does not run the event loop, so a signal that came in meanwhile is
    // delivered only in exec(), when the id it is compared with is already set.
    answer.id = sent.arguments().value(0).toUInt();
    say(QStringLiteral("reminded."));
    // When the time runs out, `begin` is still false and the function returns 0 without starting
    // anything.
    QTimer::singleShot(WaitLimitMs, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    if (!answer.begin)
        return 0;
    // Detached, so the program runs on after this process ends. Only a failure to launch is
    // noticed here, not one that happens later in the program.
    if (!QProcess::startDetached(program, {QStringLiteral("--begin")})) {
        say(QStringLiteral("%1 could not be started.").arg(program));
        return 1;
    }
    return 0;
}

#include "remind.moc"
