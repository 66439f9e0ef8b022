// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/cuecheck.h"

#include <QDir>
#include <QFileInfo>

QString cueFile(Cue cue)
{
    const std::string_view name = cueFileName(cue);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

bool cueFilesPresent(const QString& folder)
{
    // A folder or a device under a cue's name is no cue.
    for (Cue cue : AllCues)
        if (!QFileInfo(QDir(folder), cueFile(cue)).isFile())
            return false;
    return true;
}
