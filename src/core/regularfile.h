// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include <sys/stat.h>

#include "core/exception.h"

// Which file stands at a path, as far as a reader cares: another file there (replaced, rewritten
// or touched) has another identity.
struct FileIdentity
{
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;
    // Any change to the inode, written or restored modification time included.
    long long changedNs = 0;

    static FileIdentity of(const struct stat& status);
    bool operator==(const FileIdentity&) const = default;
};

// A file opened only when it is a regular file: the settings, the cues and the journal all go
// through it. Opening never blocks, whatever stands at the path (a FIFO, a device, a folder),
// and what was checked is what is used: the check is made on the open file, not on the path.
class RegularFile
{
public:
    enum class Access {
        Read,
        // Reading, and writing at the end only; the file is made when it is missing.
        Append,
    };

    explicit RegularFile(const QString& path, Access access = Access::Read);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // A regular file, open.
    bool isOpen() const { return m_fd >= 0; }
    // Nothing at all stands at the path.
    bool missing() const { return m_missing; }
    // What the file system says of the open file, as it was when it was opened.
    const struct stat& status() const { return m_status; }
    // Why the file could not be opened or read, for a message.
    EFileError::Reason failure() const;

    // The whole file from `from` on, if it can be read and holds at most `maxBytes` in all.
    std::optional<std::string> readAll(long long maxBytes, long long from = 0);
    // Up to `count` bytes from `offset` into `into`: as many as there are there, 0 at the end;
    // nothing when they cannot be read.
    std::optional<std::size_t> readAt(char* into, std::size_t count, long long offset);
    // Holds an exclusive lock on the file, waiting for another program's for as long as it takes:
    // a writer on a busy disk holds it for seconds. False when the lock cannot be had at all, or
    // when `givenUp` is set while it waits.
    bool lock(const std::atomic<bool>* givenUp = nullptr);
    // The file's size now.
    std::optional<long long> size();
    // The byte at `offset`, if there is one.
    std::optional<char> byteAt(long long offset);
    // Writes all of `bytes` at the end, in one call, so that they go in whole or are reported.
    bool append(std::string_view bytes);
    // On the disk before it returns true.
    bool sync();
    // Cuts the file back to `size` bytes.
    bool truncate(long long size);
    // Closes now, so that an error of the close itself is seen.
    bool close();

private:
    int m_fd = -1;
    bool m_missing = false;
    bool m_notRegular = false;
    // The errno of the last failure; EFBIG for a file larger than a reader takes, the most it
    // takes in m_limit.
    int m_error = 0;
    long long m_limit = 0;
    struct stat m_status
    {};
};
