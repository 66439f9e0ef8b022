// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Whether the strap's sensor touches the skin, where it can tell.
enum class SkinContact { Unknown, Touching, NotTouching };

// One value of the Heart Rate profile's measurement (0x2A37), as a strap notifies it: a flags
// byte, the rate in 8 or 16 bits, the energy spent where it is told, and the intervals between
// the beats since the last value, in 1/1024 s.
struct HeartMeasurement
{
    int beatsPerMinute = 0;
    SkinContact contact = SkinContact::Unknown;
    std::optional<int> energyKilojoules;
    std::vector<int> beatIntervals;

    bool operator==(const HeartMeasurement&) const = default;
};

// The measurement `value` holds; nothing for one shorter than its flags say, which a strap cut
// off mid-notification or a device of another kind sends. Bytes past the last interval (an odd
// one out) are ignored, as the profile asks of a reader.
std::optional<HeartMeasurement> parseHeartMeasurement(std::span<const std::uint8_t> value);

// An interval in 1/1024 s, in milliseconds.
inline double intervalMilliseconds(int interval)
{
    return interval * 1000.0 / 1024.0;
}
