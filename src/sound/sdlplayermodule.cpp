// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the program loads at its first cue: the SDL cue player and the libraries it needs.
#include <type_traits>

#include "core/moduleloader.h"
#include "sound/lazycueplayer.h"
#include "sound/sdlcueplayer.h"

ZELVAN_MODULE_ENTRY int zelvanModuleInterface()
{
    return ModuleInterface;
}

ZELVAN_MODULE_ENTRY CuePlayer* zelvanCreateCuePlayer()
{
    return new SdlCuePlayer;
}

// The program calls it through this type.
static_assert(std::is_same_v<decltype(&zelvanCreateCuePlayer), CuePlayerFactoryFunction>);
