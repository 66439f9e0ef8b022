// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modes/modemap.h"

#include <algorithm>

#include "modes/beginnermap.h"
#include "modes/profimap.h"

namespace ModeMap {

namespace {

// Beginner mode has no period to set, so E is ignored there.
LampCalls lightsOf(PracticeMode mode, int c, int P, int E)
{
    return mode == PracticeMode::Experienced ? ProfiMap::lights(c, P, E)
                                             : BeginnerMap::lights(c, P);
}

} // namespace

ModeSecond second(PracticeMode mode, int c, int P, int E, int gauge2Maximum)
{
    const bool experienced = mode == PracticeMode::Experienced;
    ModeSecond second{
        .progress = experienced ? ProfiMap::progress(c, P, E, gauge2Maximum)
                                : BeginnerMap::progress(c, P, gauge2Maximum),
        .lights = lightsOf(mode, c, P, E),
        .cue = experienced ? ProfiMap::sound(c, P, E) : BeginnerMap::sound(c, P),
    };
    // Every unit lights its first second, so the walk back is at most a unit long.
    for (int earlier = c; earlier >= 1; --earlier) {
        // In Beginner mode with P = 30, second 13 lights nothing, nor do 12 and 11; second 10
        // gives Exhalation. With c below 1 the loop does not run and the phase stays at its
        // default, Inhalation.
        if (const std::optional<Lighting> last =
                earlier == c ? second.lights.last() : lightsOf(mode, earlier, P, E).last()) {
            second.phase = *last;
            break;
        }
    }
    return second;
}

int keptRad(PracticeMode mode, int picked, int E, int mapWidth)
{
    // Only the RAD is taken from the corrected pair. The map's width limits the period after the
    // RAD is settled, so it does not change this result.
    if (mode == PracticeMode::Experienced)
        return ProfiMap::corrected({picked, E}, mapWidth).rad;
    // A picked RAD of 1 becomes 3.
    return std::max(picked, BeginnerMap::ShortestRad);
}

} // namespace ModeMap
