#include <gtest/gtest.h>

#include "app/application.h"

// One application object for every window test, as the program has.
int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Headless always, also when the build lists the tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
