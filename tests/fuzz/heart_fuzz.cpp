// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds values of every shape to the reading of a strap's heart rate measurement, and each
// measurement read to the tally of an exercise, split into acts at the input's own bytes. It
// checks that nothing crashes, that a measurement holds no more intervals than its bytes, and
// that every act and mean the tally gives is of rates a heart can have.
#include <cstddef>
#include <cstdint>
#include <span>

#include "check.h"
#include "heart/heartmeasurement.h"
#include "heart/hearttally.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HeartTally tally;
    const std::span<const std::uint8_t> input(data, size);
    // Each value is given its length by the byte before it, as a run of notifications.
    for (std::size_t at = 0; at < size;) {
        const std::size_t length = std::min<std::size_t>(input[at] % 32, size - at - 1);
        const auto value = input.subspan(at + 1, length);
        at += 1 + length;
        const auto measurement = parseHeartMeasurement(value);
        if (!measurement)
            continue;
        CHECK(!value.empty());
        CHECK(measurement->beatIntervals.size() <= value.size() / 2);
        CHECK(measurement->beatsPerMinute >= 0 && measurement->beatsPerMinute <= 0xffff);
        tally.measured(*measurement);
        if (value[0] & 0x80)
            if (const auto act = tally.actEnded(10)) {
                CHECK(plausibleRate(act->lowest) && plausibleRate(act->highest));
                CHECK(act->swing() >= 0);
            }
    }
    const HeartFacts& facts = tally.record().facts;
    CHECK(!facts.meanRate || plausibleRate(*facts.meanRate));
    CHECK(!facts.meanSwing || (*facts.meanSwing >= 0 && *facts.meanSwing <= HighestRate));
    CHECK(!facts.rmssd || *facts.rmssd >= 0);
    return 0;
}
