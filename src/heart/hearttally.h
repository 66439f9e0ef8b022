// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "heart/heartmeasurement.h"
#include "heart/heartrecord.h"

// The rates a heart can have at rest or in breathing practice; a strap that says 0 (no beat
// found yet) or 300 (noise) says nothing of the heart.
inline constexpr int LowestRate = 30;
inline constexpr int HighestRate = 220;
bool plausibleRate(double beatsPerMinute);

// The heart's measurements over one exercise, act by act. Where the strap tells the intervals
// between beats, each act's swing comes from the beats, else from the rates it tells. A beat
// interval that is no beat is left out: out of the plausible rates, or more than a fifth away from
// the last beat kept (a beat the strap missed doubles an interval, an extra one halves it).
// Where several in a row are so, the heart has truly changed pace, and the beats begin again
// from there.
class HeartTally
{
public:
    static constexpr double LargestBeatChange = 0.2;
    static constexpr int ArtefactsBeforeNewPace = 3;

    void measured(const HeartMeasurement& measurement);
    // The act breathed at `radSeconds` has ended: what its beats said, if they said enough.
    std::optional<ActHeart> actEnded(int radSeconds);
    const HeartRecord& record() const { return m_record; }

private:
    // Keeps a beat of `milliseconds`; false when it is an artefact.
    bool beat(double milliseconds);

    struct Range
    {
        std::optional<double> lowest, highest;
        int count = 0;
        void add(double value);
    };
    Range m_actBeats;
    Range m_actRates;
    double m_rateSum = 0;
    long long m_rates = 0;
    double m_swingSum = 0;
    std::optional<double> m_lastBeat;
    // Whether the last interval was kept, so that the next one's difference to it counts.
    bool m_lastKept = false;
    int m_artefactsInARow = 0;
    double m_squaredDifferences = 0;
    long long m_differences = 0;
    HeartRecord m_record;
};
