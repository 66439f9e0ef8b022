// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <functional>

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QTest>

#include "widgets/tagbutton.h"

namespace {

// The desktop's screen saver as the test's own session bus offers it: it hands out cookies and
// remembers every call.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        calls << "Inhibit " + application + ": " + reason;
        return ++m_last;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }

private:
    uint m_last = 41;
};

// One request the portal answered with: closing it ends the hold.
class FakeRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    FakeRequest(QString path, QStringList& calls) : m_path(std::move(path)), m_calls(calls) {}

public slots:
    void Close() { m_calls << "Close " + m_path; }

private:
    QString m_path;
    QStringList& m_calls;
};

// The desktop portal's Inhibit: each call makes a request object of its own on the bus.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    QStringList calls;
    // Done while the request is being answered, before the answer leaves.
    std::function<void()> whileAnswering;

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options)
    {
        calls << QStringLiteral("Inhibit '%1' %2: %3")
                     .arg(window)
                     .arg(flags)
                     .arg(options.value(QStringLiteral("reason")).toString());
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t%1")
                                 .arg(m_requests.size());
        m_requests.push_back(std::make_unique<FakeRequest>(path, calls));
        QDBusConnection::sessionBus().registerObject(path, m_requests.back().get(),
                                                     QDBusConnection::ExportAllSlots);
        if (whileAnswering)
            whileAnswering();
        return QDBusObjectPath(path);
    }

private:
    std::vector<std::unique_ptr<FakeRequest>> m_requests;
};

const QString SaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString SaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A session bus with the desktop portal on it, and the screen saver unless `withoutSaver`.
class ScreenAwakeTest : public WindowTest
{
protected:
    void SetUp() override
    {
        bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            GTEST_SKIP()
                << "no session bus; run again on a bus of their own by window.on_a_session_bus";
        ASSERT_TRUE(bus.registerService(PortalService));
        ASSERT_TRUE(bus.registerObject(PortalPath, &portal, QDBusConnection::ExportAllSlots));
        if (!withoutSaver) {
            ASSERT_TRUE(bus.registerService(SaverService));
            ASSERT_TRUE(bus.registerObject(SaverPath, &saver, QDBusConnection::ExportAllSlots));
        }
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        bus.unregisterObject(PortalPath, QDBusConnection::UnregisterTree);
        bus.unregisterService(PortalService);
        bus.unregisterObject(SaverPath);
        bus.unregisterService(SaverService);
    }
    // Waits until `calls` has `count` entries, and a little longer for their answers.
    static void awaitCalls(const QStringList& calls, int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() >= count; }, 5000));
        QTest::qWait(50);
    }

    bool withoutSaver = false;
    QDBusConnection bus{QString()};
    FakeScreenSaver saver;
    FakePortal portal;
};

class WithoutAScreenSaver : public ScreenAwakeTest
{
protected:
    WithoutAScreenSaver() { withoutSaver = true; }
};

const QString Inhibit = QStringLiteral("Inhibit Zelvan: Breathing exercise in progress");
const QString PortalInhibit = QStringLiteral("Inhibit '' 8: Breathing exercise in progress");
const QString Request = QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t%1");

TEST_F(ScreenAwakeTest, BeginHoldsTheScreenAwakeAndStopOrCloseLetsItRestOnASessionBus)
{
    startOrStop();
    awaitCalls(saver.calls, 1);
    startOrStop();
    awaitCalls(saver.calls, 2);
    EXPECT_EQ(saver.calls, (QStringList{Inhibit, "UnInhibit 42"}));

    // Closing while an exercise runs gives the hold back too.
    startOrStop();
    awaitCalls(saver.calls, 3);
    window->show();
    EXPECT_TRUE(window->close());
    awaitCalls(saver.calls, 4);
    EXPECT_EQ(saver.calls, (QStringList{Inhibit, "UnInhibit 42", Inhibit, "UnInhibit 43"}));
    // The screen saver was there: the portal was never asked.
    EXPECT_EQ(portal.calls, QStringList());
}

TEST_F(ScreenAwakeTest, AStopBeforeTheDesktopAnsweredStillGivesTheHoldBackOnASessionBus)
{
    startOrStop();
    startOrStop(); // at once, before the answer came
    awaitCalls(saver.calls, 2);
    EXPECT_EQ(saver.calls, (QStringList{Inhibit, "UnInhibit 42"}));

    // Begun again before the answer came: the hold it brings is the new exercise's.
    startOrStop();
    startOrStop();
    startOrStop();
    awaitCalls(saver.calls, 3);
    QTest::qWait(200);
    EXPECT_EQ(saver.calls, (QStringList{Inhibit, "UnInhibit 42", Inhibit}));
    startOrStop();
    awaitCalls(saver.calls, 4);
    EXPECT_EQ(saver.calls.last(), "UnInhibit 43");
}

TEST_F(WithoutAScreenSaver, ThePortalHoldsTheScreenAwakeUntilStopOrCloseOnASessionBus)
{
    startOrStop();
    awaitCalls(portal.calls, 1);
    startOrStop();
    awaitCalls(portal.calls, 2);
    EXPECT_EQ(portal.calls, (QStringList{PortalInhibit, "Close " + Request.arg(0)}));

    startOrStop();
    awaitCalls(portal.calls, 3);
    window->show();
    EXPECT_TRUE(window->close());
    awaitCalls(portal.calls, 4);
    EXPECT_EQ(portal.calls, (QStringList{PortalInhibit, "Close " + Request.arg(0), PortalInhibit,
                                         "Close " + Request.arg(1)}));

    // A stop while the portal's answer is on its way: the request is closed when it comes.
    restart();
    portal.whileAnswering = [this] { startOrStop(); };
    startOrStop();
    awaitCalls(portal.calls, 6);
    EXPECT_EQ(portal.calls.mid(4), (QStringList{PortalInhibit, "Close " + Request.arg(2)}));

    // A stop before the screen saver's absence is known: the portal is not asked at all.
    restart();
    startOrStop();
    startOrStop();
    QTest::qWait(300);
    EXPECT_EQ(portal.calls.size(), 6);
}

} // namespace

#include "screenawake_test.moc"
