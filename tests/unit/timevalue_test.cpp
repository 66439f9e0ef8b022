#include <gtest/gtest.h>

#include "core/exception.h"
#include "core/timevalue.h"

namespace {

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
    EXPECT_DOUBLE_EQ(SecondsToTime(43200), 0.5);
}

TEST(SecondsToTime, RefusesWhatIsNoTimeOfDay)
{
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
    const TimeOfDay t = DecodeTime(2.0 + SecondsToTime(5) + 0.0004 / 86400);
    EXPECT_EQ(t.hours, 0);
    EXPECT_EQ(t.seconds, 5);
    EXPECT_EQ(t.milliseconds, 0);
    EXPECT_EQ(DecodeTime(SecondsToTime(5) + 0.9996 / 86400).seconds, 6);
}

TEST(AddOneSecond, CountsExactSecondsForFiftyDays)
{
    // The total time is one addition per tick; its rounding must never show in the seconds.
    TimeValue total = 0;
    constexpr long ticks = 50L * 86400;
    for (long i = 1; i <= ticks; ++i) {
        total = AddOneSecond(total);
        if (i % 86400 == 0 || i % 86399 == 0) {
            const TimeOfDay t = DecodeTime(total);
            ASSERT_EQ(t.hours * 3600 + t.minutes * 60 + t.seconds, i % 86400) << "tick " << i;
            ASSERT_EQ(t.milliseconds, 0) << "tick " << i;
        }
    }
    EXPECT_NEAR(total * 86400, ticks, 0.0005);
}

} // namespace
