// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A time value counts days in a double; its fraction is the time of day, one second being
// 1/86400. The pickers, the exercise's total time and every time shown are time values.
using TimeValue = double;

inline constexpr int SecondsPerDay = 86400;

// The time of day of a whole number of seconds, 0 to 86399. Anything else is refused
// with EConvertError.
TimeValue SecondsToTime(int seconds);

// The time value of `seconds` elapsed, whole days included. Derived from the count each time
// rather than added up second by second, so no rounding builds up however long it runs.
TimeValue ElapsedTime(long long seconds);

struct TimeOfDay
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

// The time-of-day part of a value, rounded to the millisecond; whole days are dropped.
TimeOfDay DecodeTime(TimeValue value);
