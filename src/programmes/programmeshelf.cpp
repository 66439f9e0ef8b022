// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programmeshelf.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "programmes/programmefile.h"
#include "programmes/programmename.h"
#include "texts/texttable.h"

// Reads the two programme folders into one shelf in memory, and works out the paths that
// programmes are written to. The shipped folder is read before the user's, and each programme is
// checked against the shelf as filled so far, so a user's file cannot take over a shipped
// programme's name. Lookups return pointers into the shelf's own vector, which hold only while the
// shelf is neither changed nor destroyed. The functions that work out a path create nothing: a
// path found free is free only at the moment of looking.
QString shippedProgrammesFolder(const QString& programFolder)
{
    return QDir(programFolder).filePath(ShippedProgrammesFolderName);
}

QString userProgrammesFolder(const QString& settingsFolder)
{
    return QDir(settingsFolder).filePath(ProgrammesFolderName);
}

const Programme* ProgrammeShelf::find(const QString& name) const
{
    const auto found = std::find_if(programmes.begin(), programmes.end(),
                                    [&name](const Programme& p) { return p.name == name; });
    return found == programmes.end() ? nullptr : &*found;
}

const Programme* ProgrammeShelf::named(const QString& name) const
{
    const auto found =
        std::find_if(programmes.begin(), programmes.end(), [&name](const Programme& p) {
            // Without the check for an empty Russian name, an empty `name` would match the first
            // programme that has none.
            return p.name == name || (!p.russianName.isEmpty() && p.russianName == name);
        });
    return found == programmes.end() ? nullptr : &*found;
}

ProgrammeShelf readProgrammeShelf(const QString& shippedFolder, const QString& userFolder)
{
    ProgrammeShelf shelf;
    const auto readFolder = [&shelf](const QString& folder, bool shipped) {
        const QDir dir(folder);
        const QString pattern = QStringLiteral("*") + QLatin1String(ProgrammeFileSuffix);
        for (const QString& fileName : dir.entryList({pattern}, QDir::Files, QDir::Name)) {
            ProgrammeReading reading = readProgrammeFile(dir.filePath(fileName), shipped);
            if (!reading.programme) {
                shelf.broken.push_back({fileName, reading.why, {}});
            } else if (const Programme* taken = shelf.find(reading.programme->name)) {
                // The reason is only filled in by default here: a `sameNameAs` that is not empty
                // tells a repeated name from a file that could not be read.
                shelf.broken.push_back({fileName, {}, QFileInfo(taken->path).fileName()});
            } else {
                shelf.programmes.push_back(std::move(*reading.programme));
            }
        }
    };
    readFolder(shippedFolder, true);
    readFolder(userFolder, false);
    return shelf;
}

QString renamedProgrammePath(const QString& path, const QString& name)
{
    const QFileInfo file(path);
    const QString base = programmeFileBase(name);
    const QString kept = file.completeBaseName();
    // For the base "Morning", "Morning.ini" and "Morning-2.ini" are kept, "Morning-x.ini" is not.
    // The rest after the hyphen is checked for being empty because all_of is true of nothing, and
    // would keep "Morning-.ini" too.
    const bool madeOfName =
        file.suffix() == QLatin1String(ProgrammeFileSuffix).mid(1) &&
        (kept == base ||
         (kept.startsWith(base + u'-') && !kept.mid(base.size() + 1).isEmpty() &&
          std::ranges::all_of(kept.mid(base.size() + 1), [](QChar c) { return c.isDigit(); })));
    return madeOfName ? path : newProgrammePath(file.path(), name);
}

QString newProgrammePath(const QString& userFolder, const QString& name)
{
    const QDir dir(userFolder);
    const QString base = programmeFileBase(name);
    QString path = dir.filePath(base + QLatin1String(ProgrammeFileSuffix));
    // Numbers begin at 2: with "Morning.ini" and "Morning-2.ini" there, the loop stops at
    // "Morning-3.ini".
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = dir.filePath(QStringLiteral("%1-%2").arg(base).arg(number) +
                            QLatin1String(ProgrammeFileSuffix));
    return path;
}
