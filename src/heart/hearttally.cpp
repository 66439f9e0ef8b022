// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heart/hearttally.h"

#include <cmath>

// Gathers rates and beat intervals into the current act's ranges and the exercise's running sums,
// so each mean is up to date after every value. `actEnded` turns the ranges into a swing and
// empties them; the sums and the last beat carry on into the next act.
bool plausibleRate(double beatsPerMinute)
{
    return beatsPerMinute >= LowestRate && beatsPerMinute <= HighestRate;
}

void HeartTally::Range::add(double value)
{
    lowest = lowest ? std::min(*lowest, value) : value;
    highest = highest ? std::max(*highest, value) : value;
    ++count;
}

void HeartTally::measured(const HeartMeasurement& measurement)
{
    if (plausibleRate(measurement.beatsPerMinute)) {
        m_actRates.add(measurement.beatsPerMinute);
        m_rateSum += measurement.beatsPerMinute;
        m_record.facts.meanRate = m_rateSum / double(++m_rates);
    }
    for (int interval : measurement.beatIntervals) {
        const double milliseconds = intervalMilliseconds(interval);
        if (beat(milliseconds))
            m_actBeats.add(60'000.0 / milliseconds);
    }
}

bool HeartTally::beat(double milliseconds)
{
    // The zero check guards the division. The rates allowed make intervals from about 273 to 2000
    // ms.
    if (milliseconds <= 0 || !plausibleRate(60'000.0 / milliseconds)) {
        m_lastKept = false;
        return false;
    }
    const bool apart =
        m_lastBeat && std::abs(milliseconds - *m_lastBeat) > LargestBeatChange * *m_lastBeat;
    // After a beat of 1000 ms, intervals of 750 differ by more than 200: the first two are
    // dropped, the third is kept as the new pace.
    if (apart && ++m_artefactsInARow < ArtefactsBeforeNewPace) {
        m_lastKept = false;
        return false;
    }
    // Only a beat right after the one kept before it is a successive difference: never one
    // across an artefact, nor the first of a new pace.
    if (m_lastKept) {
        const double difference = milliseconds - *m_lastBeat;
        m_squaredDifferences += difference * difference;
        m_record.facts.rmssd = std::sqrt(m_squaredDifferences / double(++m_differences));
    }
    m_lastKept = true;
    m_artefactsInARow = 0;
    m_lastBeat = milliseconds;
    return true;
}

std::optional<ActHeart> HeartTally::actEnded(int radSeconds)
{
    // One value has no swing, so the beats need at least two, or the rates are used instead.
    const Range& range = m_actBeats.count >= 2 ? m_actBeats : m_actRates;
    std::optional<ActHeart> act;
    if (range.count >= 2) {
        act = ActHeart{radSeconds, *range.lowest, *range.highest};
        m_record.acts.push_back(*act);
        m_swingSum += act->swing();
        m_record.facts.meanSwing = m_swingSum / double(m_record.acts.size());
    }
    m_actBeats = {};
    m_actRates = {};
    return act;
}
