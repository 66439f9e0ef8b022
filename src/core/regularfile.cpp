#include "core/regularfile.h"

#include <algorithm>
#include <cerrno>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

FileIdentity FileIdentity::of(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size,
            status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

RegularFile::RegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        m_missing = errno == ENOENT;
        return;
    }
    if (::fstat(fd, &m_status) != 0 || !S_ISREG(m_status.st_mode)) {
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

std::optional<std::string> RegularFile::readAll(long long maxBytes)
{
    if (m_fd < 0 || m_status.st_size > maxBytes)
        return std::nullopt;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(m_status.st_size));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // The file may have grown since it was looked at; read on while it stays in bounds.
            if (static_cast<long long>(bytes.size()) >= maxBytes + 1)
                return std::nullopt;
            bytes.resize(
                std::min<std::size_t>(bytes.size() + 4096, static_cast<std::size_t>(maxBytes) + 1));
        }
        const ssize_t n = ::read(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (static_cast<long long>(done) > maxBytes)
        return std::nullopt;
    bytes.resize(done);
    return bytes;
}
