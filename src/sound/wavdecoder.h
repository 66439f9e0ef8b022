// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The format every cue is converted to, and the output device is opened with.
inline constexpr int CueRate = 44100;
inline constexpr int CueChannels = 2;
// Signed 16-bit samples in the machine's byte order.
inline constexpr int CueBytesPerFrame = 2 * CueChannels;

// A longer cue plays its first seconds only: converting every second of a long file, or of one
// recorded at a very low rate, would cost time and memory out of all proportion to a cue.
inline constexpr int LongestCueSeconds = 2;

// The samples of a wave file held in `wav`, converted to the cue format; empty when the file is
// damaged, cut short or in a format that cannot be converted. `beforeAllocation` is told the size
// of each large buffer before it is made, and may refuse it by throwing.
std::vector<std::uint8_t> decodeCue(std::string_view wav,
                                    const std::function<void(std::size_t)>& beforeAllocation);
