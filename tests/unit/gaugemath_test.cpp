// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>

#include "widgets/gaugemath.h"

namespace {

TEST(GaugePercent, RoundsTowardZero)
{
    EXPECT_EQ(gaugePercent(1, 0, 7), 14);
    EXPECT_EQ(gaugePercent(2, 0, 3), 66);
    EXPECT_EQ(gaugePercent(5, 0, 10), 50);
    EXPECT_EQ(gaugePercent(9, 0, 9), 100);
    EXPECT_EQ(gaugePercent(0, 0, 0), 0); // an empty range shows nothing
    EXPECT_EQ(gaugePercent(INT_MAX, 0, INT_MAX), 100);
    EXPECT_EQ(gaugePercent(INT_MAX / 2, 0, INT_MAX), 49);
}

TEST(GaugeFillEnd, FillsTheInnerAreaInProportion)
{
    // Column 0 is the frame; the fill runs from column 1 up to, not including, the end.
    EXPECT_EQ(gaugeFillEnd(327, 0), 0);
    EXPECT_EQ(gaugeFillEnd(327, 50), 163);
    EXPECT_EQ(gaugeFillEnd(327, 100), 326); // exactly the inner area
    EXPECT_EQ(gaugeFillEnd(3, 100), 2);     // the one inner column of a sliver
    EXPECT_EQ(gaugeFillEnd(3, 50), 1);      // nothing: the end is the first inner column
}

} // namespace
