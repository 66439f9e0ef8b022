#include "windowfixture.h"

#include <QDBusConnection>
#include <QTest>

#include "app/tagbutton.h"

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

class ScreenAwakeTest : public WindowTest
{
protected:
    void SetUp() override
    {
        bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            GTEST_SKIP() << "no session bus; ctest runs these on a bus of their own";
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                       QDBusConnection::ExportAllSlots));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    // Waits until the saver has had `count` calls, and a little longer for their answers.
    void awaitCalls(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return saver.calls.size() >= count; }, 5000));
        QTest::qWait(50);
    }

    QDBusConnection bus{QString()};
    FakeScreenSaver saver;
};

const QString Inhibit = QStringLiteral("Inhibit Zelvan: Breathing exercise in progress");

TEST_F(ScreenAwakeTest, BeginHoldsTheScreenAwakeAndStopOrCloseLetsItRestOnASessionBus)
{
    startOrStop();
    awaitCalls(1);
    startOrStop();
    awaitCalls(2);
    EXPECT_EQ(saver.calls, (QStringList{Inhibit, "UnInhibit 42"}));

    // Closing while an exercise runs gives the hold back too.
    startOrStop();
    awaitCalls(3);
    window->show();
    EXPECT_TRUE(window->close());
    awaitCalls(4);
    EXPECT_EQ(saver.calls, (QStringList{Inhibit, "UnInhibit 42", Inhibit, "UnInhibit 43"}));
}

TEST_F(ScreenAwakeTest, AStopBeforeTheDesktopAnsweredStillGivesTheHoldBackOnASessionBus)
{
    startOrStop();
    startOrStop(); // at once, before the answer came
    awaitCalls(2);
    EXPECT_EQ(saver.calls, (QStringList{Inhibit, "UnInhibit 42"}));
}

} // namespace

#include "screenawake_test.moc"
