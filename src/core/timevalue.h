#pragma once

// A time value counts days in a double; its fraction is the time of day, one second being
// 1/86400. The pickers, the exercise's total time and every time shown are time values.
using TimeValue = double;

inline constexpr int SecondsPerDay = 86400;

// One second as a fraction of a day, at extended precision, so that a running total
// accumulates the least rounding.
inline constexpr long double OneSecondInDays = 1000.0L / 86400000.0L;

// The time of day of a whole number of seconds, 0 to 86399. Anything else is refused
// with EConvertError.
TimeValue SecondsToTime(int seconds);

// `value` advanced by one second.
TimeValue AddOneSecond(TimeValue value);

struct TimeOfDay
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

// The time-of-day part of a value, rounded to the millisecond; whole days are dropped.
TimeOfDay DecodeTime(TimeValue value);
