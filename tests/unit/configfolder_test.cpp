// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "desktop/configfolder.h"

namespace {

TEST(UserConfigFolder, FollowsTheXdgRulesAndIsAlwaysACleanAbsolutePath)
{
    struct Row
    {
        const char* xdgConfigHome;
        const char* home;
        const char* passwordHome;
        const char* folder;
    };
    const Row rows[] = {
        {"/data/cfg", "/home/u", "/home/u", "/data/cfg"},
        {"/data//cfg/", "/home/u", "/home/u", "/data/cfg"},
        {"", "/home/u", "/home/p", "/home/u/.config"},
        // A relative XDG_CONFIG_HOME is ignored, or every working folder would get its own.
        {"relcfg", "/home/u", "/home/p", "/home/u/.config"},
        {"./cfg", "/home/u", "/home/p", "/home/u/.config"},
        // Without a usable HOME, the password database's home.
        {"", "", "/root", "/root/.config"},
        {"", "relhome", "/home/p", "/home/p/.config"},
        // A home of "/" gives "/.config", not "//.config".
        {"", "/", "/root", "/.config"},
        {"", "/home/u/", "", "/home/u/.config"},
        {"", "", "", "/.config"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(userConfigFolder(row.xdgConfigHome, row.home, row.passwordHome), row.folder)
            << row.xdgConfigHome << " | " << row.home << " | " << row.passwordHome;
}

} // namespace
