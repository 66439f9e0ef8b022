// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "heart/heartmeasurement.h"
#include "heart/hearttally.h"

namespace {

struct MeasurementRow
{
    const char* what;
    std::vector<std::uint8_t> value;
    std::optional<HeartMeasurement> read;
};

void PrintTo(const MeasurementRow& row, std::ostream* out)
{
    *out << row.what;
}

class Measurements : public testing::TestWithParam<MeasurementRow>
{};

TEST_P(Measurements, ReadAsTheirFlagsSay)
{
    EXPECT_EQ(parseHeartMeasurement(GetParam().value), GetParam().read);
}

using C = SkinContact;
INSTANTIATE_TEST_SUITE_P(
    HeartRateProfile, Measurements,
    testing::Values(
        MeasurementRow{"8-bit rate", {0x00, 60}, HeartMeasurement{60, C::Unknown, {}, {}}},
        MeasurementRow{
            "16-bit rate", {0x01, 0x2c, 0x01}, HeartMeasurement{300, C::Unknown, {}, {}}},
        MeasurementRow{
            "rate 0: no beat found yet", {0x00, 0}, HeartMeasurement{0, C::Unknown, {}, {}}},
        MeasurementRow{"skin touched", {0x06, 72}, HeartMeasurement{72, C::Touching, {}, {}}},
        MeasurementRow{
            "skin not touched", {0x04, 72}, HeartMeasurement{72, C::NotTouching, {}, {}}},
        MeasurementRow{"contact bit without the bit that says it is known",
                       {0x02, 72},
                       HeartMeasurement{72, C::Unknown, {}, {}}},
        MeasurementRow{"energy", {0x08, 70, 0x10, 0x01}, HeartMeasurement{70, C::Unknown, 272, {}}},
        MeasurementRow{"two beat intervals",
                       {0x10, 60, 0x00, 0x04, 0x80, 0x04},
                       HeartMeasurement{60, C::Unknown, {}, {1024, 1152}}},
        MeasurementRow{"16-bit rate, energy, contact and an interval",
                       {0x1f, 0x3c, 0x00, 0x05, 0x00, 0x00, 0x04},
                       HeartMeasurement{60, C::Touching, 5, {1024}}},
        MeasurementRow{"an odd byte after the intervals is ignored",
                       {0x10, 60, 0x00, 0x04, 0x01},
                       HeartMeasurement{60, C::Unknown, {}, {1024}}},
        MeasurementRow{"intervals said to follow, none there",
                       {0x10, 60},
                       HeartMeasurement{60, C::Unknown, {}, {}}},
        MeasurementRow{"empty", {}, std::nullopt},
        MeasurementRow{"flags alone", {0x00}, std::nullopt},
        MeasurementRow{"16-bit rate cut short", {0x01, 60}, std::nullopt},
        MeasurementRow{"energy cut short", {0x08, 60, 0x01}, std::nullopt}));

// Beats given in 1/1024 s: 1024 is 1000 ms (60 per minute), 1152 is 1125 ms, 896 is 875 ms.
HeartMeasurement beats(std::vector<int> intervals, int rate = 60)
{
    return {rate, SkinContact::Touching, {}, std::move(intervals)};
}

TEST(HeartTally, AnActsSwingIsOfItsBeatsWhereTheStrapTellsThemElseOfItsRates)
{
    HeartTally tally;
    // Rates alone: 60 to 70.
    for (int rate : {60, 64, 70, 66})
        tally.measured({rate, SkinContact::Touching, {}, {}});
    const auto ofRates = tally.actEnded(10);
    ASSERT_TRUE(ofRates);
    EXPECT_EQ(*ofRates, (ActHeart{10, 60, 70}));
    // Beats of 1125, 1000 and 875 ms: 53.3 to 68.6 a minute, whatever rate the strap rounds to.
    tally.measured(beats({1152, 1024}, 58));
    tally.measured(beats({896}, 62));
    const auto ofBeats = tally.actEnded(12);
    ASSERT_TRUE(ofBeats);
    EXPECT_EQ(ofBeats->radSeconds, 12);
    EXPECT_NEAR(ofBeats->lowest, 60'000.0 / 1125, 1e-9);
    EXPECT_NEAR(ofBeats->highest, 60'000.0 / 875, 1e-9);
    // One value says nothing of a swing, and leaves no act.
    tally.measured({64, SkinContact::Touching, {}, {}});
    EXPECT_FALSE(tally.actEnded(12));

    const HeartRecord& record = tally.record();
    ASSERT_EQ(record.acts.size(), 2u);
    EXPECT_NEAR(*record.facts.meanSwing, (10 + ofBeats->swing()) / 2, 1e-9);
    EXPECT_NEAR(*record.facts.meanRate, (60 + 64 + 70 + 66 + 58 + 62 + 64) / 7.0, 1e-9);
}

TEST(HeartTally, RatesAndBeatsNoHeartHasAreLeftOut)
{
    HeartTally tally;
    for (int rate : {0, 300, 72, 74})
        tally.measured({rate, SkinContact::Touching, {}, {}});
    const auto act = tally.actEnded(10);
    ASSERT_TRUE(act);
    EXPECT_EQ(*act, (ActHeart{10, 72, 74}));
    EXPECT_EQ(*tally.record().facts.meanRate, 73);
    // A beat of 100 ms (600 a minute) and one of 5 s (12 a minute) are no beats.
    tally.measured(beats({102, 5120}));
    EXPECT_FALSE(tally.record().facts.rmssd);
}

struct SeriesRow
{
    const char* what;
    std::vector<int> intervals;
    // The kept beats' lowest and highest rate a minute, and the RMSSD in ms.
    double lowest, highest;
    std::optional<double> rmssd;
};

void PrintTo(const SeriesRow& row, std::ostream* out)
{
    *out << row.what;
}

class BeatSeries : public testing::TestWithParam<SeriesRow>
{};

TEST_P(BeatSeries, LeaveArtefactsOutOfTheSwingAndTheSuccessiveDifferences)
{
    HeartTally tally;
    tally.measured(beats(GetParam().intervals));
    const auto act = tally.actEnded(10);
    ASSERT_TRUE(act);
    EXPECT_NEAR(act->lowest, GetParam().lowest, 1e-9);
    EXPECT_NEAR(act->highest, GetParam().highest, 1e-9);
    if (GetParam().rmssd)
        EXPECT_NEAR(*tally.record().facts.rmssd, *GetParam().rmssd, 1e-9);
    else
        EXPECT_FALSE(tally.record().facts.rmssd);
}

INSTANTIATE_TEST_SUITE_P(
    HeartTally, BeatSeries,
    testing::Values(
        // 1000, 1125, 1000: differences of +125 and -125 ms.
        SeriesRow{"steady", {1024, 1152, 1024}, 60'000.0 / 1125, 60, 125},
        // A beat the strap missed doubles an interval; it is neither a rate nor a difference,
        // and the difference across it is none either.
        SeriesRow{"a missed beat", {1024, 1152, 2304, 1024, 1152}, 60'000.0 / 1125, 60, 125},
        // An extra beat halves one: the same.
        SeriesRow{"an extra beat", {1024, 512, 1152, 1024}, 60'000.0 / 1125, 60, 125},
        // Three far from the last kept in a row are a new pace, which the beats go on from.
        SeriesRow{"a new pace", {1024, 1152, 512, 512, 512}, 60'000.0 / 1125, 120, 125},
        SeriesRow{"an even pace", {1024, 1024}, 60, 60, 0}));

} // namespace
