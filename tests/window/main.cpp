// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/application.h"

// One application object for every window test, as the program has.
int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Headless always, also when the build lists the tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same time zone, named: left unset, the C library looks at /etc/localtime again at every
    // reading of the clock, which the longest tests do millions of times.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
