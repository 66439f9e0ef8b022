// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "modes/breathing.h"
#include "sound/cue.h"

// The respiratory act in Experienced mode, for a RAD of P seconds and an exhalation period of
// E seconds (E >= 2, P >= E + 2): two seconds of inhalation, k units of E seconds each ending in
// a push second, then a final unit of r seconds whose last second is the draw-in. With r = 0
// the last push second is also the draw-in second, and the draw-in wins. c is the second.
namespace ProfiMap {

inline constexpr int ShortestPeriod = 2;
// The map's width less this margin is what the longest unit may span, a pixel a second.
inline constexpr int MapMargin = 13;

// The durations the pickers may hold, from what they hold now.
struct Durations
{
    int rad = 0;
    int period = 0;

    bool operator==(const Durations&) const = default;
};

// The period raised to its minimum; the RAD raised to at least the period plus 2 seconds (and,
// where that would pass midnight, to the last second of the day); then the period limited to
// what a map `mapWidth` pixels wide can draw. The RAD is not revisited after the limit: it
// still holds at least the limited period plus 2 seconds.
Durations corrected(Durations picked, int mapWidth);

// Length of the final unit.
int finalUnit(int P, int E);
// The last push second.
int lastPush(int P, int E);

MapLayout layout(int P, int E, int mapWidth);
// `gauge2Maximum` is what Gauge2 holds as its maximum; a full unit gauge shows it.
GaugeProgress progress(int c, int P, int E, int gauge2Maximum);
LampCalls lights(int c, int P, int E);
std::optional<Cue> sound(int c, int P, int E);

} // namespace ProfiMap
