// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/exception.h"
#include "core/timevalue.h"

namespace {

// Checks times held as fractions of a day. SecondsToTime encodes a second of the day, ElapsedTime
// a count that may run past one day, and DecodeTime splits either into its fields. Most checks
// encode and then decode, so an error on either side shows.
TEST(SecondsToTime, GivesTheTimeOfDayOfWholeSeconds)
{
    struct Case
    {
        int seconds, h, m, s;
    };
    for (const Case c : {Case{0, 0, 0, 0},
                         {7, 0, 0, 7},
                         {60, 0, 1, 0},
                         {3600, 1, 0, 0},
                         {3661, 1, 1, 1},
                         {86399, 23, 59, 59}}) {
        SCOPED_TRACE(c.seconds);
        const TimeOfDay t = DecodeTime(SecondsToTime(c.seconds));
        EXPECT_EQ(t.hours, c.h);
        EXPECT_EQ(t.minutes, c.m);
        EXPECT_EQ(t.seconds, c.s);
        EXPECT_EQ(t.milliseconds, 0);
    }
    // 43200 of 86400 seconds is half a day; this pins the unit, which a round trip alone would
    // not.
    EXPECT_DOUBLE_EQ(SecondsToTime(43200), 0.5);
}

TEST(SecondsToTime, RefusesWhatIsNoTimeOfDay)
{
    // The nearest values outside the range 0 to 86399 are -1 and 86400.
    for (int seconds : {-1, -3600, 86400, 90000}) {
        SCOPED_TRACE(seconds);
        try {
            SecondsToTime(seconds);
            FAIL() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), "Invalid argument to time encode");
        }
    }
}

TEST(DecodeTime, DropsWholeDaysAndRoundsToTheMillisecond)
{
    // Two whole days are dropped, and 0.4 ms rounds down to 0.
    const TimeOfDay t = DecodeTime(2.0 + SecondsToTime(5) + 0.0004 / 86400);
    EXPECT_EQ(t.hours, 0);
    EXPECT_EQ(t.seconds, 5);
    EXPECT_EQ(t.milliseconds, 0);
    // 999.6 ms rounds up to 1000, which must carry into the seconds: 5 becomes 6.
    EXPECT_EQ(DecodeTime(SecondsToTime(5) + 0.9996 / 86400).seconds, 6);
}

TEST(ElapsedTime, ShowsExactSecondsHoweverLongTheExercise)
{
    // A total summed second by second fell a second behind after about 60 days.
    for (long long days : {0LL, 1LL, 50LL, 60LL, 100LL, 1000LL}) {
        for (long long second : {0LL, 1LL, 59LL, 3599LL, 43200LL, 86399LL}) {
            const long long elapsed = days * SecondsPerDay + second;
            const TimeOfDay t = DecodeTime(ElapsedTime(elapsed));
            ASSERT_EQ(t.hours * 3600 + t.minutes * 60 + t.seconds, second) << elapsed;
            ASSERT_EQ(t.milliseconds, 0) << elapsed;
        }
    }
    EXPECT_DOUBLE_EQ(ElapsedTime(10'000'000), 10'000'000.0 / SecondsPerDay);
}

} // namespace
