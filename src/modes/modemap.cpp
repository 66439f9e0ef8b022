#include "modes/modemap.h"

#include "modes/beginnermap.h"
#include "modes/profimap.h"

namespace ModeMap {

namespace {

LampCalls lightsOf(PracticeMode mode, int c, int P, int E)
{
    return mode == PracticeMode::Experienced ? ProfiMap::lights(c, P, E)
                                             : BeginnerMap::lights(c, P);
}

} // namespace

Lighting phase(PracticeMode mode, int c, int P, int E)
{
    // Every unit lights its first second, so the walk back is at most a unit long.
    for (int second = c; second >= 1; --second)
        if (const std::optional<Lighting> last = lightsOf(mode, second, P, E).last())
            return *last;
    return Lighting::Inhalation;
}

std::optional<Cue> cue(PracticeMode mode, int c, int P, int E)
{
    return mode == PracticeMode::Experienced ? ProfiMap::sound(c, P, E) : BeginnerMap::sound(c, P);
}

} // namespace ModeMap
