// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The 44-byte header of a standard wave file whose data chunk of `dataBytes` bytes follows it:
// integer PCM, or 32-bit IEEE floats when `floating`. The cue generator writes its files with
// it, and the tests and benchmarks their odd ones.
inline std::string waveHeader(int rate, int channels, int bits, std::uint32_t dataBytes,
                              bool floating = false)
{
    std::string out;
    const auto le = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    out += "RIFF";
    le(36 + dataBytes, 4);
    out += "WAVEfmt ";
    le(16, 4); // the format chunk's size
    le(floating ? 3 : 1, 2);
    le(static_cast<std::uint32_t>(channels), 2);
    le(static_cast<std::uint32_t>(rate), 4);
    le(static_cast<std::uint32_t>(rate) * blockAlign, 4); // bytes per second
    le(blockAlign, 2);                                    // bytes per frame
    le(static_cast<std::uint32_t>(bits), 2);
    out += "data";
    le(dataBytes, 4);
    return out;
}
