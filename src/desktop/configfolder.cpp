// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/configfolder.h"

#include <vector>

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace {

// Picks the first absolute path among its candidates and cleans it; the overload without arguments
// feeds the environment and the password entry into the one that decides.
bool absolute(const QString& path)
{
    return path.startsWith(u'/');
}

QString passwordHome()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a return of 0 with `found` null, so both are checked.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    // pw_dir points into `buffer`, so it is copied into a QString before returning.
    return QFile::decodeName(found->pw_dir);
}

} // namespace

QString userConfigFolder(const QString& xdgConfigHome, const QString& home,
                         const QString& passwordHome)
{
    if (absolute(xdgConfigHome))
        return QDir::cleanPath(xdgConfigHome);
    // The last resort "/" makes "//.config", which cleanPath reduces to "/.config".
    const QString homeFolder = absolute(home)           ? home
                               : absolute(passwordHome) ? passwordHome
                                                        : QStringLiteral("/");
    return QDir::cleanPath(homeFolder + QStringLiteral("/.config"));
}

QString userConfigFolder()
{
    return userConfigFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"),
                            passwordHome());
}
