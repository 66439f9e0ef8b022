// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the program loads once a strap is chosen or looked for: Qt's Bluetooth, on a
// thread of its own.
#include <type_traits>

#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

#include "core/moduleloader.h"
#include "heart/bluetoothstrap.h"
#include "heart/strap.h"

namespace {

class ThreadedStrapLink : public StrapLink
{
public:
    // How long the program's end waits for Bluetooth to let go; a service that does not answer
    // is left behind.
    static constexpr int FinishMs = 2'000;

    explicit ThreadedStrapLink(StrapEvents* events)
    {
        // Whatever the strap tells is carried to the program's thread, and dropped once the
        // link is gone.
        QPointer<QObject> home = &m_home;
        m_strap = new BluetoothStrap([home, events](std::function<void(StrapEvents&)> event) {
            QMetaObject::invokeMethod(
                home.data(),
                [home, events, event = std::move(event)] {
                    if (home)
                        event(*events);
                },
                Qt::QueuedConnection);
        });
        m_strap->moveToThread(m_thread);
        QObject::connect(m_thread, &QThread::finished, m_strap, &QObject::deleteLater);
        m_thread->start();
    }

    ~ThreadedStrapLink() override
    {
        m_thread->quit();
        // A thread still inside a call is left to end with the program, which is ending: one
        // destroyed while it runs would end the program at once.
        if (m_thread->wait(QDeadlineTimer(FinishMs)))
            delete m_thread;
    }

    void search() override { run(&BluetoothStrap::search); }
    void stopSearch() override { run(&BluetoothStrap::stopSearch); }
    void follow(const QString& address) override
    {
        QMetaObject::invokeMethod(
            m_strap, [strap = m_strap, address] { strap->follow(address); }, Qt::QueuedConnection);
    }

private:
    void run(void (BluetoothStrap::*call)())
    {
        QMetaObject::invokeMethod(
            m_strap, [strap = m_strap, call] { (strap->*call)(); }, Qt::QueuedConnection);
    }

    QObject m_home;
    QThread* m_thread = new QThread;
    BluetoothStrap* m_strap = nullptr;
};

} // namespace

ZELVAN_MODULE_ENTRY int zelvanModuleInterface()
{
    return ModuleInterface;
}

ZELVAN_MODULE_ENTRY StrapLink* zelvanStrapLink(StrapEvents* events)
{
    return new ThreadedStrapLink(events);
}

// The program calls it through this type.
static_assert(std::is_same_v<decltype(&zelvanStrapLink), StrapEntryFunction>);
