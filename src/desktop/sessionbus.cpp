// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/sessionbus.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <QByteArray>
#include <QFileInfo>

#include <dbus/dbus.h>

namespace {

// Long enough for any bus that answers at all; the thread outlives a check that stopped waiting.
constexpr int HelloTimeoutMs = 5000;

// The address libdbus would use: the environment's, or the user's bus in the runtime folder.
std::string sessionBusAddress()
{
    // A variable that is set but empty counts as unset, and the runtime folder is tried next.
    if (const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS"); !address.isEmpty())
        return address.toStdString();
    if (const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"); !runtime.isEmpty()) {
        const QByteArray socket = runtime + "/bus";
        // With a runtime folder of /run/user/1000 this gives unix:path=/run/user/1000/bus. Only
        // the file's existence is checked here; whether anything answers on it is left to
        // answersHello.
        if (QFileInfo::exists(QString::fromLocal8Bit(socket)))
            return "unix:path=" + socket.toStdString();
    }
    return {};
}

// Whether the bus at `address` says hello, the first thing a client asks of it.
bool answersHello(const std::string& address)
{
    DBusError error;
    dbus_error_init(&error);
    // A private connection is shared with no other user of libdbus in the process, so it can be
    // closed below. Opening it does not register with the bus, which is why the Hello is sent by
    // hand.
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    bool answered = false;
    if (connection) {
        dbus_connection_set_exit_on_disconnect(connection, false);
        DBusMessage* hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                          DBUS_INTERFACE_DBUS, "Hello");
        if (hello) {
            // Blocks this thread until the answer, an error or the timeout; the last two both give
            // null.
            DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, hello,
                                                                           HelloTimeoutMs, &error);
            answered = reply != nullptr;
            if (reply)
                dbus_message_unref(reply);
            dbus_message_unref(hello);
        }
        // libdbus requires a private connection to be closed before its last reference is dropped.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    dbus_error_free(&error);
    return answered;
}

} // namespace

// Owned jointly by the check and its thread, so it lasts until the later of the two is gone. The
// mutex guards both flags once the thread runs.
struct SessionBusCheck::Shared
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool answered = false;
};

SessionBusCheck::SessionBusCheck() : m_shared(std::make_shared<Shared>())
{
    const std::string address = sessionBusAddress();
    if (address.empty()) {
        // No thread is started, and settle() returns true without waiting.
        m_shared->finished = m_shared->answered = true;
        return;
    }
    // Captures copies and not `this`, since the detached thread may outlive the check.
    std::thread([shared = m_shared, address] {
        // Asked before the lock is taken: holding it through the hello would keep settle() from
        // returning at its deadline.
        const bool answered = answersHello(address);
        std::lock_guard lock(shared->mutex);
        shared->answered = answered;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
}

SessionBusCheck::~SessionBusCheck() = default;

bool SessionBusCheck::settle(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_shared->mutex);
    // The flag is tested before any waiting, so an answer already in is taken even when the
    // deadline has passed.
    m_shared->done.wait_until(lock, deadline, [this] { return m_shared->finished; });
    if (m_shared->finished && m_shared->answered)
        return true;
    // Reached on a late answer and on a failed one alike. The change holds for the whole process
    // and is inherited by programs it starts afterwards.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvan-session-bus-did-not-answer");
    return false;
}
