// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "modes/breathing.h"
#include "sound/cue.h"

// The per-second tables of an act, as fixtures: each row covers a run of seconds and says
// what every gauge shows, which lamp calls are made and which cue plays.

// What a gauge shows on a second: left alone by the procedure, a fixed value, or a value that
// rises by one each second from the first second of the row.
struct Shown
{
    enum Kind { Untouched, Fixed, Rising } kind;
    int value;

    std::optional<int> on(int c, int from) const
    {
        switch (kind) {
        case Untouched:
            return std::nullopt;
        case Fixed:
            return value;
        case Rising:
            return value + (c - from);
        }
        return std::nullopt;
    }
};
inline constexpr Shown untouched{Shown::Untouched, 0};
constexpr Shown fixed(int v)
{
    return {Shown::Fixed, v};
}
constexpr Shown rising(int from)
{
    return {Shown::Rising, from};
}

struct Seconds
{
    int from, to;
    Shown gauge1, gauge2, gauge3;
    std::vector<Lighting> lampCalls; // empty: the lamps keep what they showed
    std::optional<Cue> cue;
};

inline std::vector<Seconds> operator+(std::vector<Seconds> a, const std::vector<Seconds>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a gauge with this layout shows after a procedure set `progress`: the gauge clamps it.
inline std::optional<int> shown(const std::optional<int>& progress, const GaugeLayout& layout)
{
    if (!progress)
        return std::nullopt;
    return std::clamp(*progress, 0, layout.maximum.value_or(0));
}
