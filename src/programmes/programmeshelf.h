// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QString>

#include "core/exception.h"
#include "programmes/programme.h"

// The user's programmes lie in this folder of the settings folder, one file each, so that one can
// be copied to another machine or mailed; those shipped with the program, in this folder of the
// program's own, where the user cannot change them.
inline const QString ProgrammesFolderName = QStringLiteral("programmes");
inline const QString ShippedProgrammesFolderName = QStringLiteral("shipped-programmes");
// Those folders of the program's folder and of the settings folder.
QString shippedProgrammesFolder(const QString& programFolder);
QString userProgrammesFolder(const QString& settingsFolder);

// A file of a programmes folder that holds no programme to choose: why, or the file whose
// programme has its name already.
struct BrokenProgrammeFile
{
    QString fileName;
    EFileError::Reason why;
    QString sameNameAs;
};

// The programmes there are to choose from, each name once: the shipped ones first, then the
// user's, each group in the order of its files' names. A file that repeats a name taken before is
// set aside, as is one that holds no programme; both stay as they are on the disk.
struct ProgrammeShelf
{
    std::vector<Programme> programmes;
    std::vector<BrokenProgrammeFile> broken;

    const Programme* find(const QString& name) const;
    // The one that `name` names in either language: by its name, or by the Russian name a
    // shipped one shows.
    const Programme* named(const QString& name) const;
};

// Reads every "*.ini" file of the two folders; a folder that is not there has none.
ProgrammeShelf readProgrammeShelf(const QString& shippedFolder, const QString& userFolder);

// Where a new programme of `name` is saved in `userFolder`: a file name made of the name, with a
// number after it where a file of that name is there already.
QString newProgrammePath(const QString& userFolder, const QString& name);
// Where the programme in the file at `path` is kept once renamed to `name`: the same file where
// its name is made of that name already (with or without a number), else a new one as above.
QString renamedProgrammePath(const QString& path, const QString& name);
