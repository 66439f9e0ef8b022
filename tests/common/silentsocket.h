// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A server that never answers: a Unix socket at `path` that takes every connection and then says
// nothing, as a hung sound server or session bus does.
class SilentSocket
{
public:
    // A socket file left at the path would make bind fail, so it goes first. When a step fails, no
    // thread starts and listening() stays false.
    explicit SilentSocket(std::string path) : m_path(std::move(path))
    {
        ::unlink(m_path.c_str());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Stopping one byte short leaves the zeroed array's last byte as the terminating NUL.
        m_path.copy(address.sun_path, sizeof address.sun_path - 1);
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 64) != 0)
            return;
        m_listening = true;
        m_thread = std::thread([this] {
            for (;;) {
                // Blocks until the destructor's shutdown makes it fail, which ends the thread.
                const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0)
                    return;
                // Kept open, since closing it would give the client an end of file instead of
                // silence.
                m_held.push_back(connection);
            }
        });
    }
    ~SilentSocket()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        // Joined before m_held is read, as the thread appends to it without a lock, and before the
        // listener it accepts on is closed.
        if (m_thread.joinable())
            m_thread.join();
        for (const int connection : m_held)
            ::close(connection);
        if (m_listener >= 0)
            ::close(m_listener);
        ::unlink(m_path.c_str());
    }
    // The thread holds this object's address, and the descriptors have one owner.
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    bool listening() const { return m_listening; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_listener = -1;
    bool m_listening = false;
    std::vector<int> m_held;
    std::thread m_thread;
};
