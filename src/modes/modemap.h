// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "exercise/values.h"
#include "modes/breathing.h"
#include "sound/cue.h"

// Everything either mode decides for one second of the act, worked out once: the gauges'
// progress, the lamp calls and the cue, and the phase the lamps show after it (known with the
// lamps off too). The window applies it and tells it; nothing here reads a widget.
struct ModeSecond
{
    GaugeProgress progress;
    LampCalls lights;
    std::optional<Cue> cue;
    Lighting phase = Lighting::Inhalation;
};

namespace ModeMap {

// Second c of an act of P seconds with an exhalation period of E (Experienced mode only);
// `gauge2Maximum` is what the middle gauge holds as its maximum. The phase is the lighting of
// the latest second up to c that lights a lamp (within an exhalation unit only its first and
// its push second do); inhalation before the first second, as Begin lights it.
ModeSecond second(PracticeMode mode, int c, int P, int E, int gauge2Maximum);

// The RAD the mode keeps of `picked` with an exhalation period of E, as its change handler
// corrects the picker: the shortest act the mode can map at least.
int keptRad(PracticeMode mode, int picked, int E, int mapWidth);

} // namespace ModeMap
