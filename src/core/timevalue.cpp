// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/timevalue.h"

#include <cmath>

#include "core/exception.h"

// Turns second counts into day fractions and back into clock fields, working in long double or
// whole milliseconds until the result.
TimeValue SecondsToTime(int seconds)
{
    const int h = seconds / 3600;
    const int m = seconds % 3600 / 60;
    const int s = seconds % 60;
    // Division truncates toward zero, so -1 leaves h and m at 0 and is caught by s, while 86400
    // gives h = 24.
    if (h < 0 || h > 23 || m < 0 || s < 0)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    const long double ms = h * 3600000.0L + m * 60000.0L + s * 1000.0L;
    return static_cast<TimeValue>(ms / 86400000.0L);
}

TimeValue ElapsedTime(long long seconds)
{
    return static_cast<TimeValue>(static_cast<long double>(seconds) / SecondsPerDay);
}

TimeOfDay DecodeTime(TimeValue value)
{
    constexpr long long msPerDay = 86400000LL;
    // The remainder is taken after rounding, so a value just under 1 wraps to 0 instead of giving
    // 24 hours.
    const long long ms =
        std::llround(std::fabs(static_cast<long double>(value)) * msPerDay) % msPerDay;
    return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
            static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}
