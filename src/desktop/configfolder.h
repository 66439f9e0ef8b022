// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The user's configuration folder, by the XDG Base Directory rules: $XDG_CONFIG_HOME when it is
// an absolute path (a relative one is ignored, as the rules say), else .config in the home
// folder, which is $HOME when that is absolute, else the user's entry in the password database.
// Always a clean absolute path.
QString userConfigFolder(const QString& xdgConfigHome, const QString& home,
                         const QString& passwordHome);
// The same, from this process's environment.
QString userConfigFolder();
