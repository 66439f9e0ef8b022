// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption that changes every second, for as long as the window lives, on a real X server.
#include <malloc.h>

#include <QGuiApplication>
#include <QTest>

#include "desktop/xlibbacklog.h"
#include "windowfixture.h"

namespace {

using CaptionsTest = WindowTest;

// Each change is a request through Xlib; were they never answered, Xlib would keep some two dozen
// bytes for each, about 2 MB a day of the program's captions. Only the entries since the last
// wait may stay.
TEST_F(CaptionsTest, CaptionsLeaveNothingBehindOnX11)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X server; run again under Xvfb by window.on_x11";
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    int caption = 0;
    const auto changeCaption = [&](int times) {
        for (int i = 0; i < times; ++i) {
            window->setWindowTitle(QString::number(++caption));
            // The event loop runs between them, as between the program's seconds: changed back to
            // back, they happen to leave nothing behind, and the check would miss the fault.
            QTest::qWait(1);
        }
    };
    changeCaption(2 * XlibBacklog::CaptionsPerWait);
    const size_t before = mallinfo2().uordblks;
    const int captions = 3000;
    changeCaption(captions);
    const double grown = double(mallinfo2().uordblks) - double(before);
    EXPECT_LT(grown, 0.8 * captions) << grown / captions << " bytes a caption";
    EXPECT_EQ(window->windowTitle(), QString::number(caption));
}

} // namespace
