// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "acttable.h"
#include "modes/profimap.h"

namespace {

using L = Lighting;

// The map group box at its design width.
constexpr int MapWidth = 569;

// The expected rows in `seconds` run in order, without gaps or overlaps, from second 1 to `rad`;
// the test fails otherwise.
struct Act
{
    int rad, period;
    MapLayout layout;
    std::vector<Seconds> seconds;
};

const std::vector<Seconds> inhalation{
    {1, 2, rising(1), fixed(0), fixed(0), {L::Inhalation}, Cue::Inhalation}};

// A unit of `period` seconds from second `first` that ends in its push second.
std::vector<Seconds> unit(int first, int period)
{
    // For a unit from second 3 with a period of 5, the rows are 3, 4 to 6, and 7, and the second
    // gauge goes 1, then 2 to 4, then 5. The first gauge stays at its full 2 seconds.
    return {{first, first, fixed(2), fixed(1), fixed(0), {L::Exhalation}, Cue::Exhalation},
            {first + 1, first + period - 2, fixed(2), rising(2), fixed(0), {}, Cue::Exhalation},
            {first + period - 1,
             first + period - 1,
             fixed(2),
             fixed(period),
             fixed(0),
             {L::Push},
             Cue::AirSuck}};
}

// A unit whose push second is the act's last: the draw-in replaces the push.
std::vector<Seconds> lastUnit(int first, int period)
{
    std::vector<Seconds> rows = unit(first, period);
    // Both calls are expected, in this order: the test compares the whole list, not just the lamp
    // left lit.
    rows.back().lampCalls = {L::Push, L::DrawIn};
    rows.back().cue = Cue::EndCycle;
    return rows;
}

// Each layout pair is a gauge's width and its seconds. The widths here come to 3 pixels plus a
// whole number of pixels per second: for period 5 that is 111, so 2, 5 and 1 seconds give 225, 558
// and 114. The third gauge holds the remainder, (13 - 2) % 5 = 1; with none left it is {3, 0}.
// `inhalation` must stay defined above this table, which copies it during initialization.
const std::vector<Act> Acts{
    {4,
     2,
     {{{559, 2}, {559, 2}, {3, 0}}},
     inhalation +
         std::vector<Seconds>{
             {3, 3, fixed(2), fixed(1), fixed(0), {L::Exhalation}, Cue::Exhalation},
             {4, 4, fixed(2), fixed(2), fixed(0), {L::Push, L::DrawIn}, Cue::EndCycle}}},
    {10,
     3,
     {{{373, 2}, {558, 3}, {373, 2}}},
     inhalation + unit(3, 3) + unit(6, 3) +
         std::vector<Seconds>{
             {9, 9, fixed(2), fixed(3), fixed(1), {L::Exhalation}, Cue::Exhalation},
             {10, 10, fixed(2), fixed(3), fixed(2), {L::DrawIn}, Cue::EndCycle}}},
    {13,
     5,
     {{{225, 2}, {558, 5}, {114, 1}}},
     inhalation + unit(3, 5) + unit(8, 5) +
         std::vector<Seconds>{{13, 13, fixed(2), fixed(5), fixed(1), {L::DrawIn}, Cue::EndCycle}}},
    {12, 5, {{{225, 2}, {558, 5}, {3, 0}}}, inhalation + unit(3, 5) + lastUnit(8, 5)},
    {31,
     7,
     {{{161, 2}, {556, 7}, {82, 1}}},
     inhalation + unit(3, 7) + unit(10, 7) + unit(17, 7) + unit(24, 7) +
         std::vector<Seconds>{{31, 31, fixed(2), fixed(7), fixed(1), {L::DrawIn}, Cue::EndCycle}}},
    {30,
     7,
     {{{161, 2}, {556, 7}, {3, 0}}},
     inhalation + unit(3, 7) + unit(10, 7) + unit(17, 7) + lastUnit(24, 7)},
};

// Names the act in the test's report.
void PrintTo(const Act& act, std::ostream* os)
{
    *os << "RAD " << act.rad << ", period " << act.period;
}

class ProfiActs : public testing::TestWithParam<Act>
{};

TEST_P(ProfiActs, EverySecondOfTheActAsTabled)
{
    const Act& act = GetParam();
    const MapLayout layout = ProfiMap::layout(act.rad, act.period, MapWidth);
    EXPECT_EQ(layout, act.layout);

    // The second the next row must begin at. Together with the check after the loop, it keeps a
    // faulty table from silently leaving seconds untested.
    int next = 1;
    for (const Seconds& row : act.seconds) {
        ASSERT_EQ(row.from, next);
        for (int c = row.from; c <= row.to; ++c) {
            SCOPED_TRACE(testing::Message()
                         << "RAD " << act.rad << ", period " << act.period << ", second " << c);
            const GaugeProgress p = ProfiMap::progress(c, act.rad, act.period, act.period);
            EXPECT_EQ(shown(p[0], layout[0]), row.gauge1.on(c, row.from));
            EXPECT_EQ(shown(p[1], layout[1]), row.gauge2.on(c, row.from));
            EXPECT_EQ(shown(p[2], layout[2]), row.gauge3.on(c, row.from));
            const LampCalls calls = ProfiMap::lights(c, act.rad, act.period);
            EXPECT_EQ(std::vector<Lighting>(calls.begin(), calls.end()), row.lampCalls);
            EXPECT_EQ(ProfiMap::sound(c, act.rad, act.period), row.cue);
        }
        next = row.to + 1;
    }
    EXPECT_EQ(next, act.rad + 1);
}

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique,
// so no two acts may share both RAD and period.
INSTANTIATE_TEST_SUITE_P(Tables, ProfiActs, testing::ValuesIn(Acts), [](const auto& info) {
    return "RAD" + std::to_string(info.param.rad) + "Period" + std::to_string(info.param.period);
});

TEST(ProfiMap, DurationsAreKeptWithinWhatTheMapCanDraw)
{
    struct Case
    {
        ProfiMap::Durations picked, kept;
    };
    // The RAD is raised from the period as picked, before the period is limited: {480, 600} gives
    // 600 + 2 = 602 and then 556, not a RAD of 558.
    const Case cases[] = {
        {{10, 0}, {10, 2}}, // the shortest period
        {{10, 1}, {10, 2}},
        {{10, 2}, {10, 2}},
        {{5, 7}, {9, 7}},         // the RAD holds the period and 2 seconds more
        {{7, 5}, {7, 5}},         // exactly that passes
        {{480, 600}, {602, 556}}, // raised for the period as picked, then the period limited
        {{600, 556}, {600, 556}}, // the limit itself passes
        // Past midnight the RAD would wrap to 0:00:00 or 0:00:01; it takes the day's last second.
        {{0, 86398}, {86399, 556}},
        {{20, 86399}, {86399, 556}},
        {{0, 86397}, {86399, 556}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picked.rad << " / " << c.picked.period);
        const ProfiMap::Durations kept = ProfiMap::corrected(c.picked, MapWidth);
        EXPECT_EQ(kept, c.kept);
        EXPECT_GE(ProfiMap::finalUnit(kept.rad, kept.period), 0);
    }
    // A wider map lets longer periods through.
    EXPECT_EQ(ProfiMap::corrected({800, 700}, 711).period, 698);
}

TEST(ProfiMap, TheLongestPeriodSpansTheMapAtAPixelASecond)
{
    // At one pixel a second each width is its seconds plus 3: 5, 559 and 47. The single unit ends
    // at 2 + 556 = 558, which leaves 44 seconds up to 602.
    EXPECT_EQ(ProfiMap::layout(602, 556, MapWidth), (MapLayout{{{5, 2}, {559, 556}, {47, 44}}}));
    EXPECT_EQ(ProfiMap::lastPush(602, 556), 558);
}

TEST(ProfiMap, EverySecondHasExactlyOneCueAndSecondZeroIsInhalation)
{
    // E is the period and P the RAD, which starts at E + 2 because a shorter one cannot hold the
    // inhalation and one unit.
    for (int E = 2; E <= 12; ++E)
        for (int P = E + 2; P <= 60; ++P)
            for (int c = 1; c <= P; ++c)
                ASSERT_TRUE(ProfiMap::sound(c, P, E).has_value()) << P << "/" << E << " at " << c;
    // Before the first tick the redraw lights the inhalation lamp in this mode.
    EXPECT_EQ(ProfiMap::lights(0, 10, 3).last(), Lighting::Inhalation);
}

TEST(ProfiMap, APeriodOfTwoAlternatesExhalationAndPush)
{
    // Units start at second 3, so odd seconds exhale and even ones push. A RAD of 11 leaves one
    // second over, which keeps the push at 10 an ordinary one; as the act's last second it would
    // take the end-of-cycle cue.
    for (int c = 3; c <= 10; ++c) {
        const Lighting lit = c % 2 ? Lighting::Exhalation : Lighting::Push;
        EXPECT_EQ(ProfiMap::lights(c, 11, 2).last(), lit) << c;
        EXPECT_EQ(ProfiMap::sound(c, 11, 2), c % 2 ? Cue::Exhalation : Cue::AirSuck) << c;
    }
}

} // namespace
