// The module the program loads at its first cue: the SDL cue player and the libraries it needs.
#include "sound/lazycueplayer.h"
#include "sound/sdlcueplayer.h"

extern "C" __attribute__((visibility("default"))) CuePlayer* zelvanCreateCuePlayer()
{
    return new SdlCuePlayer;
}
