// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/regularfile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "texts/texttable.h"

FileIdentity FileIdentity::of(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size,
            status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

RegularFile::RegularFile(const QString& path, Access access)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a FIFO waits for a writer, or a reader, that may never come.
    // O_APPEND puts every write at the end as it is then, so two programs appending to the same
    // file never write over each other.
    const int flags = access == Access::Read ? O_RDONLY : O_RDWR | O_APPEND | O_CREAT;
    const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        m_error = errno;
        m_missing = m_error == ENOENT;
        return;
    }
    const bool looked = ::fstat(fd, &m_status) == 0;
    if (!looked || !S_ISREG(m_status.st_mode)) {
        m_error = looked ? 0 : errno;
        m_notRegular = looked;
        ::close(fd);
        return;
    }
    m_fd = fd;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

EFileError::Reason RegularFile::failure() const
{
    if (m_notRegular)
        return TextOffset::NotARegularFile;
    if (m_error == EFBIG)
        return EFileError::TooLarge{m_limit};
    if (m_error != 0)
        return qt_error_string(m_error);
    return {};
}

std::optional<std::string> RegularFile::readAll(long long maxBytes, long long from)
{
    if (m_fd < 0)
        return std::nullopt;
    m_limit = maxBytes;
    if (m_status.st_size > maxBytes || from > maxBytes) {
        m_error = EFBIG;
        return std::nullopt;
    }
    // What may be read from `from` before the file is too large.
    const long long most = maxBytes - from;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(std::clamp<long long>(m_status.st_size - from, 0, most)));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // The file may have grown since it was looked at; read on while it stays in bounds.
            if (static_cast<long long>(bytes.size()) >= most + 1) {
                m_error = EFBIG;
                return std::nullopt;
            }
            bytes.resize(
                std::min<std::size_t>(bytes.size() + 4096, static_cast<std::size_t>(most) + 1));
        }
        const std::optional<std::size_t> read =
            readAt(bytes.data() + done, bytes.size() - done, from + static_cast<long long>(done));
        if (!read)
            return std::nullopt;
        done += *read;
        // Short of what was asked for: the file's end.
        if (done < bytes.size())
            break;
    }
    if (static_cast<long long>(done) > most) {
        m_error = EFBIG;
        return std::nullopt;
    }
    bytes.resize(done);
    return bytes;
}

std::optional<std::size_t> RegularFile::readAt(char* into, std::size_t count, long long offset)
{
    std::size_t done = 0;
    while (m_fd >= 0 && done < count) {
        const ssize_t n = ::pread(m_fd, into + done, count - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = errno;
            return std::nullopt;
        }
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    if (m_fd < 0)
        return std::nullopt;
    return done;
}

bool RegularFile::lock(const std::atomic<bool>* givenUp)
{
    // Polled rather than waited for in the call itself, so that whoever waits can be told to stop.
    // The pause grows: most writers are done within milliseconds, and one inside a long fsync is
    // not woken for a hundred times a second.
    auto pause = std::chrono::milliseconds(1);
    constexpr auto LongestPause = std::chrono::milliseconds(50);
    while (m_fd >= 0) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (givenUp && givenUp->load()) {
            errno = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, LongestPause);
    }
    m_error = errno;
    return false;
}

std::optional<long long> RegularFile::size()
{
    struct stat now
    {};
    if (m_fd < 0 || ::fstat(m_fd, &now) != 0)
        return std::nullopt;
    return now.st_size;
}

std::optional<char> RegularFile::byteAt(long long offset)
{
    char byte = 0;
    if (m_fd < 0 || ::pread(m_fd, &byte, 1, offset) != 1)
        return std::nullopt;
    return byte;
}

bool RegularFile::append(std::string_view bytes)
{
    if (m_fd < 0)
        return false;
    ssize_t written;
    do
        written = ::write(m_fd, bytes.data(), bytes.size());
    while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(bytes.size());
}

bool RegularFile::sync()
{
    return m_fd >= 0 && ::fsync(m_fd) == 0;
}

bool RegularFile::truncate(long long size)
{
    return m_fd >= 0 && ::ftruncate(m_fd, size) == 0;
}

bool RegularFile::close()
{
    return m_fd >= 0 && ::close(std::exchange(m_fd, -1)) == 0;
}
