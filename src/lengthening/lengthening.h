// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// Lengthening the breath within an exercise, if the user set it: after every `everyActs` whole
// acts the RAD rises by `step` seconds, never past `target`, and then holds. A rise takes
// effect where one act ends and the next begins, never within an act.
struct Lengthening
{
    static constexpr int MostStep = 60;
    static constexpr int MostEveryActs = 100;
    // The largest RAD a picker holds: the last second of a day.
    static constexpr int LargestRad = 86399;

    // Seconds a rise adds; 0 is off.
    int step = 0;
    int everyActs = 1;
    // The RAD, in seconds, beyond which it does not rise.
    int target = 0;

    // The lengthening stored values name; off where any of them is out of range.
    static Lengthening of(int step, int everyActs, int target);
    bool isOff() const { return step == 0; }

    // The RAD the next act is breathed at, when the act just completed, the `actsCompleted`-th
    // since Begin, ends a step and `radInForce` is below the target: raised by the step, to the
    // target at most. Nothing when no rise is due.
    std::optional<int> riseAfter(long long actsCompleted, int radInForce) const;
    // How many more whole acts after `actsCompleted` until the next rise is due.
    long long actsUntilRise(long long actsCompleted) const;
    bool reached(int radInForce) const { return radInForce >= target; }

    bool operator==(const Lengthening&) const = default;
};
