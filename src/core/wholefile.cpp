// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/wholefile.h"

#include <cerrno>

#include <QSaveFile>

std::optional<EFileError::Reason> writeWholeFile(const QString& path, std::string_view bytes)
{
    // Unbuffered, so that a full disk fails the write itself rather than a flush nobody checks;
    // a file that was not written whole is never put in place of the old one, and its temporary
    // copy goes with the QSaveFile.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    errno = 0;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        // The system's reason, which the file's own error string does not always keep.
        return errno != 0 ? qt_error_string(errno) : file.errorString();
    }
    if (file.error() != QFileDevice::NoError || !file.commit())
        return file.errorString();
    return std::nullopt;
}
