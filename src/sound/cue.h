#pragma once

#include <array>
#include <string_view>

// The four sound cues of a respiratory act and the files, beside the program, that hold them.
enum class Cue { Inhalation, Exhalation, AirSuck, EndCycle };

inline constexpr std::array AllCues{Cue::Inhalation, Cue::Exhalation, Cue::AirSuck, Cue::EndCycle};

constexpr std::string_view cueFileName(Cue cue)
{
    switch (cue) {
    case Cue::Inhalation:
        return "inhalation.wav";
    case Cue::Exhalation:
        return "exhalation.wav";
    case Cue::AirSuck:
        return "airsuck.wav";
    case Cue::EndCycle:
        return "endcycle.wav";
    }
    return {};
}
