#pragma once

#include <optional>

#include "modes/breathing.h"
#include "modes/exercise.h"
#include "sound/cue.h"

// Either mode's map of the act, for those who follow an exercise without drawing it: for second
// c of an act of P seconds with an exhalation period of E (Experienced mode only), the phase the
// lamps show and the cue. Nothing here reads a lamp: the phase is known with the lamps off.
namespace ModeMap {

// The lighting of the latest second up to c that lights a lamp: within an exhalation unit only
// its first and its push second do. Inhalation before the first second, as Begin lights it.
Lighting phase(PracticeMode mode, int c, int P, int E);
std::optional<Cue> cue(PracticeMode mode, int c, int P, int E);

} // namespace ModeMap
