// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound floor (floor C): a bare SDL2 program that plays one cue each second, the way the
// program's player does.
//   floor_cue CUE.wav
#define SDL_MAIN_HANDLED
#include <cstdio>

#include "floorcue.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor_cue CUE.wav\n");
        return 2;
    }
    SDL_SetMainReady();
    FloorCue cue(argv[1]);
    if (!cue.ready())
        return 1;
    Uint64 next = SDL_GetTicks64();
    for (;;) {
        next += 1000;
        while (SDL_GetTicks64() < next)
            SDL_Delay(static_cast<Uint32>(next - SDL_GetTicks64()));
        cue.play();
    }
}
