// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

// What the heart did in one act: its lowest and highest rate, in beats per minute, and the RAD
// it was breathed at.
struct ActHeart
{
    int radSeconds = 0;
    double lowest = 0;
    double highest = 0;

    // How far the heart rate swung within the act: the heart's answer to the breath.
    double swing() const { return highest - lowest; }

    bool operator==(const ActHeart&) const = default;
};

// What the heart did over a whole exercise, as the journal keeps it; all empty without a strap.
struct HeartFacts
{
    // The mean heart rate, in beats per minute.
    std::optional<double> meanRate;
    // The mean of the acts' swings.
    std::optional<double> meanSwing;
    // The root mean square of the successive differences between beat intervals, in
    // milliseconds: of a strap that tells its beats.
    std::optional<double> rmssd;

    bool empty() const { return !meanRate && !meanSwing && !rmssd; }

    bool operator==(const HeartFacts&) const = default;
};

// The same, and each act with a swing, in the order breathed.
struct HeartRecord
{
    HeartFacts facts;
    std::vector<ActHeart> acts;

    bool operator==(const HeartRecord&) const = default;
};
