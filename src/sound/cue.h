// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "sound/cuefiles.h"

// The four sound cues of a respiratory act and the files, beside the program, that hold them.
enum class Cue { Inhalation, Exhalation, AirSuck, EndCycle };

inline constexpr std::array AllCues{Cue::Inhalation, Cue::Exhalation, Cue::AirSuck, Cue::EndCycle};
static_assert(CueFileNames.size() == AllCues.size(), "one file for each cue");

constexpr std::string_view cueFileName(Cue cue)
{
    return CueFileNames[static_cast<std::size_t>(cue)];
}
