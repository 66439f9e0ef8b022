// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <memory>

// The session bus, as far as the program may rely on it. The toolkit looks for the bus while the
// window is made (its accessibility bridge), and the screen-saver hold uses it at every Begin:
// a bus that takes the connection and then says nothing would hold either of them for minutes.
// So before the window is made, the bus is asked for a hello from a thread of its own; a bus
// that has not answered by the time the window is made is taken for none for the rest of the
// run, and the toolkit then finds no bus at once.
class SessionBusCheck
{
public:
    // Starts asking; it should be the first thing the program does.
    SessionBusCheck();
    ~SessionBusCheck();
    SessionBusCheck(const SessionBusCheck&) = delete;
    SessionBusCheck& operator=(const SessionBusCheck&) = delete;

    // Waits for the answer until `deadline`. Without one, points this process's
    // DBUS_SESSION_BUS_ADDRESS at no bus. True when the bus answered (or there is no address to
    // ask, which the toolkit then finds out for itself).
    bool settle(std::chrono::steady_clock::time_point deadline);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
