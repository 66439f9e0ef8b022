// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/gaugemath.h"

#include <algorithm>
#include <cstdint>

// Turns a progress into a percentage and a percentage into a fill end, multiplying in 64 bits so
// the products cannot overflow.
int gaugePercent(int progress, int minValue, int maxValue)
{
    if (maxValue == minValue)
        return 0;
    const std::int64_t done = std::int64_t{progress} - minValue;
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    return static_cast<int>(100 * done / range);
}

int gaugeFillEnd(int width, int percent)
{
    // At width 101 and 50 percent the returned column is 50.
    const int w = width - 1;
    return std::min(w, static_cast<int>(std::int64_t{w} * percent / 100));
}
