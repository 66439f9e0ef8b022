#include "journal/journalfile.h"

#include <cerrno>
#include <utility>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/regularfile.h"

namespace {

// Some 250 000 exercises: more than anyone does in a lifetime of daily practice.
constexpr long long LargestJournal = 16LL * 1024 * 1024;

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so that an error of the close itself is seen.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

} // namespace

bool appendToJournal(const QString& path, const JournalEntry& entry)
{
    const QByteArray name = QFile::encodeName(path);
    // O_APPEND puts every line at the end as it is then, so two programs writing to the same
    // journal never write over each other; O_NONBLOCK keeps a FIFO at the path from hanging us.
    Descriptor file(::open(name.constData(),
                           O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
    struct stat status
    {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    std::string text;
    if (status.st_size == 0) {
        text = JournalHeader;
        text += '\n';
    } else {
        // A last line left without its end, by an editor or by a write that failed half-way,
        // would otherwise run into this one and both would be lost.
        char last = '\n';
        if (::pread(file.get(), &last, 1, status.st_size - 1) != 1)
            return false;
        if (last != '\n')
            text += '\n';
    }
    text += journalLine(entry);
    // One write, so that the line goes in whole or is reported.
    ssize_t written;
    do
        written = ::write(file.get(), text.data(), text.size());
    while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(text.size()) && ::fsync(file.get()) == 0 && file.close();
}

JournalReading readJournal(const QString& path)
{
    RegularFile file(path);
    if (file.missing())
        return {};
    const auto bytes = file.readAll(LargestJournal);
    if (!bytes)
        return {{}, false};
    return {parseJournal(*bytes), true};
}
