#pragma once

#include <optional>
#include <string>

#include <QString>

#include <sys/stat.h>

// Which file stands at a path, as far as a reader cares: another file there (replaced, rewritten
// or touched) has another identity.
struct FileIdentity
{
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;

    static FileIdentity of(const struct stat& status);
    bool operator==(const FileIdentity&) const = default;
};

// A file opened for reading only when it is a regular file. Opening never blocks, whatever
// stands at the path (a FIFO, a device, a folder), and what was checked is what is read: the
// check is made on the open file, not on the path.
class RegularFile
{
public:
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // A regular file, open for reading.
    bool isOpen() const { return m_fd >= 0; }
    // Nothing at all stands at the path.
    bool missing() const { return m_missing; }
    // What the file system says of the open file.
    const struct stat& status() const { return m_status; }

    // The whole file, if it can be read and holds at most `maxBytes`.
    std::optional<std::string> readAll(long long maxBytes);

private:
    int m_fd = -1;
    bool m_missing = false;
    struct stat m_status
    {};
};
