// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include "control/controlnames.h"
#include "widgets/tagbutton.h"

namespace {

// An interface's members as one line each ("method Begin(in s programme)", "property State s
// read", "signal Second(u cycleSecond, …)"), from introspection data, comments and annotations
// left out.
QStringList membersOf(const QString& xml, const QString& interface)
{
    QXmlStreamReader reader(xml);
    QStringList members;
    QString member;
    QStringList arguments;
    bool inside = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto attribute = [&reader](const char* name) {
            return reader.attributes().value(QLatin1String(name)).toString();
        };
        const QString element = reader.name().toString();
        if (reader.isStartElement() && element == "interface")
            inside = attribute("name") == interface;
        if (!inside)
            continue;
        if (reader.isStartElement() && (element == "method" || element == "signal")) {
            member = element + " " + attribute("name");
            arguments.clear();
        } else if (reader.isStartElement() && element == "arg") {
            // A signal's arguments go out, and a method's come in where it does not say.
            const bool out = attribute("direction") == "out" && member.startsWith("method");
            arguments << QStringLiteral("%1%2 %3").arg(out ? "out " : "", attribute("type"),
                                                       attribute("name"));
        } else if (reader.isEndElement() && (element == "method" || element == "signal")) {
            members << member + "(" + arguments.join(", ") + ")";
        } else if (reader.isStartElement() && element == "property") {
            members << QStringLiteral("property %1 %2 %3")
                           .arg(attribute("name"), attribute("type"), attribute("access"));
        } else if (reader.isEndElement() && element == "interface") {
            inside = false;
        }
    }
    members.sort();
    return members;
}

class SecondsHeard : public QObject
{
    Q_OBJECT

public slots:
    void second(uint cycleSecond, uint, qulonglong) { told << cycleSecond; }

public:
    QList<uint> told;
};

class Control : public WindowTest
{
protected:
    void SetUp() override
    {
        if (!bus.isConnected())
            GTEST_SKIP()
                << "no session bus; run again on a bus of their own by window.on_a_session_bus";
        WindowTest::SetUp();
        window->SetLanguage(EnglishBase);
        // Offered once the window's event loop has run.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !property("State").isEmpty(); }));
    }

    // A call from another client, as a script's.
    QDBusMessage call(const char* method, const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString::fromLatin1(ControlBusName), QString::fromLatin1(ControlObjectPath),
            QString::fromLatin1(ControlInterface), QString::fromLatin1(method));
        message.setArguments(arguments);
        // Asked from another connection, and answered while this thread waits: the window's
        // event loop runs meanwhile.
        QDBusPendingCall pending = client.asyncCall(message);
        EXPECT_TRUE(QTest::qWaitFor([&pending] { return pending.isFinished(); }));
        return pending.reply();
    }
    QString property(const char* name)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString::fromLatin1(ControlBusName), QString::fromLatin1(ControlObjectPath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        message << QString::fromLatin1(ControlInterface) << QString::fromLatin1(name);
        QDBusPendingCall pending = client.asyncCall(message);
        EXPECT_TRUE(QTest::qWaitFor([&pending] { return pending.isFinished(); }));
        return pending.reply().arguments().value(0).value<QDBusVariant>().variant().toString();
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client");
};

// What the program offers is what exercise.xml, the interface's description, says, under the
// program's application id.
TEST_F(Control, OffersTheInterfaceItsDescriptionSaysOnASessionBus)
{
    EXPECT_STREQ(ControlBusName, ZELVAN_APP_ID);
    QFile described(QStringLiteral(ZELVAN_SOURCE_DIR "/src/control/exercise.xml"));
    ASSERT_TRUE(described.open(QIODevice::ReadOnly));
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        QString::fromLatin1(ControlBusName), QString::fromLatin1(ControlObjectPath),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    QDBusPendingCall pending = client.asyncCall(introspect);
    ASSERT_TRUE(QTest::qWaitFor([&pending] { return pending.isFinished(); }));
    const QString offered = pending.reply().arguments().value(0).toString();
    const QStringList members =
        membersOf(QString::fromUtf8(described.readAll()), QString::fromLatin1(ControlInterface));
    EXPECT_EQ(members.size(), 13);
    EXPECT_EQ(membersOf(offered, QString::fromLatin1(ControlInterface)), members);
}

// Each method does what the window's controls do, and says why where it cannot; the state reads
// as it is; a caller that asks for seconds gets each one.
TEST_F(Control, ItsMethodsDriveTheExerciseAndRefuseWhatCannotBeDoneOnASessionBus)
{
    const auto errorOf = [](const QDBusMessage& reply) {
        return reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QString();
    };
    EXPECT_EQ(property("State"), "stopped");
    EXPECT_EQ(errorOf(call("Stop")), ControlErrorRefused);
    EXPECT_EQ(errorOf(call("Pause")), ControlErrorRefused);
    EXPECT_EQ(errorOf(call("Begin", {QStringLiteral("Nope")})), ControlErrorNoProgramme);
    // A Begin never goes behind a dialog of the window's.
    QString behindDialog;
    QTimer::singleShot(0, [&] {
        behindDialog = errorOf(call("Begin", {QString()}));
        QApplication::activeModalWidget()->close();
    });
    QDialog dialog(window.get());
    dialog.exec();
    EXPECT_EQ(behindDialog, ControlErrorBusy);
    EXPECT_EQ(window->StartButton->Tag, 0);

    EXPECT_EQ(errorOf(call("Begin", {QString()})), "");
    EXPECT_EQ(window->StartButton->text(), "Stop");
    EXPECT_EQ(property("State"), "running");
    EXPECT_EQ(errorOf(call("Begin", {QString()})), ControlErrorRefused);
    EXPECT_EQ(errorOf(call("GoOn")), ControlErrorRefused);

    // Seconds are sent only to a caller that asks for them, as they are shown.
    SecondsHeard heard;
    ASSERT_TRUE(client.connect(QString::fromLatin1(ControlBusName),
                               QString::fromLatin1(ControlObjectPath),
                               QString::fromLatin1(ControlInterface), QStringLiteral("Second"),
                               &heard, SLOT(second(uint, uint, qulonglong))));
    tick();
    EXPECT_EQ(property("CycleSecond"), "1");
    EXPECT_EQ(errorOf(call("WatchSeconds", {true})), "");
    tick();
    EXPECT_TRUE(QTest::qWaitFor([&heard] { return heard.told.size() == 1; }));
    EXPECT_EQ(heard.told, QList<uint>{2}) << "only the second after the call";
    EXPECT_EQ(property("CycleSecond"), "2");

    EXPECT_EQ(errorOf(call("Pause")), "");
    EXPECT_EQ(window->PauseItem->text().remove('&'), "Go on");
    EXPECT_EQ(property("State"), "paused");
    tick(2);
    EXPECT_EQ(property("CycleSecond"), "2");
    EXPECT_EQ(errorOf(call("GoOn")), "");
    EXPECT_EQ(property("State"), "running");
    EXPECT_EQ(errorOf(call("Stop")), "");
    EXPECT_EQ(window->StartButton->text(), "Begin");
    EXPECT_EQ(property("State"), "stopped");
}

} // namespace

#include "control_test.moc"
