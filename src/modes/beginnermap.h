// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "modes/breathing.h"
#include "sound/cue.h"

// The respiratory act in Beginner mode, for a RAD of P seconds (3 or more): two seconds of
// inhalation, exhalation units of 7 seconds each ending in a push second, then a final unit
// of F seconds whose last second is the draw-in. c is the second of the act.
namespace BeginnerMap {

inline constexpr int ExhalationSeconds = 7;
// The shortest act: the two seconds of inhalation and a draw-in.
inline constexpr int ShortestRad = 3;

// Length of the final unit.
int finalUnit(int P);
// The last push second (2 when the act has no exhalation unit before the final one).
int lastPush(int P);

MapLayout layout(int P);
// `gauge2Maximum` is what Gauge2 holds as its maximum; a full middle gauge shows it.
GaugeProgress progress(int c, int P, int gauge2Maximum);
LampCalls lights(int c, int P);
std::optional<Cue> sound(int c, int P);

} // namespace BeginnerMap
