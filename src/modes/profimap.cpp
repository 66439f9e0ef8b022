// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modes/profimap.h"

#include <algorithm>

#include "core/timevalue.h"

namespace ProfiMap {

namespace {

// Besides its seconds, every gauge is 3 pixels wide.
constexpr int Sliver = 3;

} // namespace

Durations corrected(Durations picked, int mapWidth)
{
    Durations d = picked;
    d.period = std::max(d.period, ShortestPeriod);
    // The RAD picker holds a time of day: past midnight the sum would wrap to 0:00:00 or
    // 0:00:01, so the longest RAD it can hold stands in for it.
    d.rad = std::max(d.rad, std::min(d.period + 2, SecondsPerDay - 1));
    d.period = std::min(d.period, mapWidth - MapMargin);
    return d;
}

int finalUnit(int P, int E)
{
    return (P - 2) % E;
}

int lastPush(int P, int E)
{
    return P - finalUnit(P, E);
}

MapLayout layout(int P, int E, int mapWidth)
{
    const int pixelsPerSecond = (mapWidth - MapMargin) / E;
    const int r = finalUnit(P, E);
    return {{{2 * pixelsPerSecond + Sliver, 2},
             {E * pixelsPerSecond + Sliver, E},
             {r * pixelsPerSecond + Sliver, r}}};
}

GaugeProgress progress(int c, int P, int E, int gauge2Maximum)
{
    const int L = lastPush(P, E);
    int unit = 0;
    if (c >= L) {
        unit = gauge2Maximum;
    } else if (c > 2) {
        const int t = (c - 2) % E;
        unit = t > 0 ? t : E; // a push second shows its unit full
    }
    return {c, unit, c - L};
}

LampCalls lights(int c, int P, int E)
{
    LampCalls calls;
    const int L = lastPush(P, E);
    if (c < 3) {
        calls.add(Lighting::Inhalation);
    } else if (c <= L) {
        addUnitLighting(calls, (c - 2) % E);
    } else if (c < P) {
        calls.add(Lighting::Exhalation);
    }
    if (c == P)
        calls.add(Lighting::DrawIn);
    return calls;
}

std::optional<Cue> sound(int c, int P, int E)
{
    if (c < 3)
        return Cue::Inhalation;
    if (c == P)
        return Cue::EndCycle;
    if (c <= lastPush(P, E))
        return (c - 2) % E == 0 ? Cue::AirSuck : Cue::Exhalation;
    return c < P ? std::optional(Cue::Exhalation) : std::nullopt;
}

} // namespace ProfiMap
