// The module the program loads at its first cue: the SDL cue player and the libraries it needs.
#include <type_traits>

#include "sound/lazycueplayer.h"
#include "sound/sdlcueplayer.h"

extern "C" __attribute__((visibility("default"))) CuePlayer* zelvanCreateCuePlayer()
{
    return new SdlCuePlayer;
}

// The program calls it through this type.
static_assert(std::is_same_v<decltype(&zelvanCreateCuePlayer), CuePlayerFactoryFunction>);
