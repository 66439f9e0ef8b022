// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heart/heartmeasurement.h"

namespace {

// Reads a notified value from front to back: the flags byte says which fields follow, and `at`
// moves past each one as it is taken. Each read is preceded by a length check. A value too short
// for its rate or energy gives nothing at all, rather than a half-filled measurement.
constexpr std::uint8_t RateIs16Bits = 0x01;
constexpr std::uint8_t ContactKnown = 0x04;
constexpr std::uint8_t ContactTouching = 0x02;
constexpr std::uint8_t EnergyFollows = 0x08;
constexpr std::uint8_t IntervalsFollow = 0x10;

// Little-endian, as every field of the profile.
int word(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // The low byte comes first: 0x2C 0x01 reads as 300.
    return bytes[at] | bytes[at + 1] << 8;
}

} // namespace

std::optional<HeartMeasurement> parseHeartMeasurement(std::span<const std::uint8_t> value)
{
    if (value.empty())
        return std::nullopt;
    const std::uint8_t flags = value[0];
    std::size_t at = 1;
    HeartMeasurement measurement;
    if (flags & RateIs16Bits) {
        if (value.size() < at + 2)
            return std::nullopt;
        measurement.beatsPerMinute = word(value, at);
        at += 2;
    } else {
        if (value.size() < at + 1)
            return std::nullopt;
        measurement.beatsPerMinute = value[at++];
    }
    if (flags & ContactKnown)
        measurement.contact =
            flags & ContactTouching ? SkinContact::Touching : SkinContact::NotTouching;
    if (flags & EnergyFollows) {
        if (value.size() < at + 2)
            return std::nullopt;
        measurement.energyKilojoules = word(value, at);
        at += 2;
    }
    // The bytes 0x16 0x48 0x00 0x04 give 72 beats per minute, skin touching, and one interval of
    // 1024, which is a second. No intervals after the flag is accepted too.
    if (flags & IntervalsFollow)
        for (; at + 2 <= value.size(); at += 2)
            measurement.beatIntervals.push_back(word(value, at));
    return measurement;
}
