// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "messages/messagebox.h"
#include "core/exception.h"

namespace {

// An error that escapes a handler, even from deep inside the toolkit's own dispatch, is shown
// in a box headed by the program's title, its message ending in a full stop, and the event
// loop goes on.
TEST(GeneralGuard, ShowsAnEscapedErrorAndGoesOn)
{
    QStringList shown;
    SetMessageHook([&](MessageKind, const QString& caption, const QString& text) {
        shown << caption + ": " + text;
    });
    bool later = false;
    QTimer::singleShot(
        0, [] { throw EConvertError(QStringLiteral("Invalid argument to time encode")); });
    QTimer::singleShot(0, [&] { later = true; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    SetMessageHook({});
    EXPECT_EQ(shown, QStringList{"Zelvan: Invalid argument to time encode."});
    EXPECT_TRUE(later);
}

} // namespace
