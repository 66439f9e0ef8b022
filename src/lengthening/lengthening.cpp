// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lengthening/lengthening.h"

#include <algorithm>

Lengthening Lengthening::of(int step, int everyActs, int target)
{
    if (step < 1 || step > MostStep || everyActs < 1 || everyActs > MostEveryActs || target < 1 ||
        target > LargestRad)
        return {};
    return {step, everyActs, target};
}

std::optional<int> Lengthening::riseAfter(long long actsCompleted, int radInForce) const
{
    // Zero acts need their own test, since 0 % everyActs is 0 as well and would pass for a
    // finished step.
    if (isOff() || actsCompleted < 1 || actsCompleted % everyActs != 0 || reached(radInForce))
        return std::nullopt;
    // A step of 5 at RAD 58 with target 60 gives 60, not 63.
    return std::min({radInForce + step, target, LargestRad});
}

long long Lengthening::actsUntilRise(long long actsCompleted) const
{
    // Never 0: with everyActs 3, 4 acts done leave 3 - 1 = 2, and 3 done leave 3.
    return everyActs - actsCompleted % everyActs;
}
