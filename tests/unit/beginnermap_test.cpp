// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "acttable.h"
#include "modes/beginnermap.h"

namespace {

using L = Lighting;

// Checks BeginnerMap against hand-written tables and against rules that span many act lengths.
// Each Act pairs a length in seconds with the layout expected for it and with rows of Seconds that
// must cover it from second 1 to the last. BeginnerActs runs once per Act and asks BeginnerMap for
// the gauges, lamp calls and cue of each second, passing gauge values through shown() so that they
// are compared as clamped. The plain tests that follow cover lengths beyond the tables, and second
// 0.
struct Act
{
    int rad;
    // One entry per gauge. A gauge with no maximum can only show 0, and the rows below leave such
    // gauges untouched.
    MapLayout layout;
    std::vector<Seconds> seconds;
};

// Seconds 1 to 9 of every act of 15 seconds or more.
std::vector<Seconds> opening(Shown gauge3)
{
    // The caller passes gauge3 because it differs by length: untouched at 15 and 21 seconds, held
    // at 0 from 22 on.
    return {{1, 2, rising(1), fixed(0), gauge3, {L::Inhalation}, Cue::Inhalation},
            {3, 8, rising(3), fixed(0), gauge3, {L::Exhalation}, Cue::Exhalation},
            {9, 9, fixed(9), fixed(0), gauge3, {L::Push}, Cue::AirSuck}};
}

// The first middle unit, seconds 10 to 16.
const std::vector<Seconds> firstMiddleUnit{
    {10, 10, fixed(9), fixed(1), fixed(0), {L::Exhalation}, Cue::Exhalation},
    {11, 15, fixed(9), rising(2), fixed(0), {}, Cue::Exhalation},
    {16, 16, fixed(9), fixed(7), fixed(0), {L::Push}, Cue::AirSuck}};

// Lengths sit on both sides of each change of shape: one gauge up to 14, two from 15 to 21, three
// from 22. The units add up to the act: 22 is 9 + 7 + 6, and 29 is 9 + 7 + 7 + 6, where the middle
// gauge starts again from 1 at second 17. Row lamp calls are expected on each second of the row,
// so a call made once needs a row of its own. This must stay below firstMiddleUnit, which has to
// be initialised first.
const std::vector<Act> Acts{
    {3,
     {{{108, 3}, {3, {}}, {3, {}}}},
     {{1, 2, rising(1), untouched, untouched, {L::Inhalation}, Cue::Inhalation},
      {3, 3, fixed(3), untouched, untouched, {L::Exhalation, L::DrawIn}, Cue::EndCycle}}},
    {10,
     {{{353, 10}, {3, {}}, {3, {}}}},
     {{1, 2, rising(1), untouched, untouched, {L::Inhalation}, Cue::Inhalation},
      {3, 9, rising(3), untouched, untouched, {L::Exhalation}, Cue::Exhalation},
      {10, 10, fixed(10), untouched, untouched, {L::Exhalation, L::DrawIn}, Cue::EndCycle}}},
    {14,
     {{{493, 14}, {3, {}}, {3, {}}}},
     {{1, 2, rising(1), untouched, untouched, {L::Inhalation}, Cue::Inhalation},
      {3, 13, rising(3), untouched, untouched, {L::Exhalation}, Cue::Exhalation},
      {14, 14, fixed(14), untouched, untouched, {L::DrawIn}, Cue::EndCycle}}},
    {15,
     {{{318, 9}, {213, 6}, {3, {}}}},
     opening(untouched) +
         std::vector<Seconds>{
             {10, 14, fixed(9), rising(1), untouched, {L::Exhalation}, Cue::Exhalation},
             {15, 15, fixed(9), fixed(6), untouched, {L::Exhalation, L::DrawIn}, Cue::EndCycle}}},
    {21,
     {{{318, 9}, {423, 12}, {3, {}}}},
     opening(untouched) +
         std::vector<Seconds>{
             {10, 20, fixed(9), rising(1), untouched, {L::Exhalation}, Cue::Exhalation},
             {21, 21, fixed(9), fixed(12), untouched, {L::DrawIn}, Cue::EndCycle}}},
    {22,
     {{{318, 9}, {248, 7}, {213, 6}}},
     opening(fixed(0)) + firstMiddleUnit +
         std::vector<Seconds>{
             {17, 21, fixed(9), fixed(7), rising(1), {L::Exhalation}, Cue::Exhalation},
             {22, 22, fixed(9), fixed(7), fixed(6), {L::DrawIn}, Cue::EndCycle}}},
    {25,
     {{{318, 9}, {248, 7}, {318, 9}}},
     opening(fixed(0)) + firstMiddleUnit +
         std::vector<Seconds>{
             {17, 24, fixed(9), fixed(7), rising(1), {L::Exhalation}, Cue::Exhalation},
             {25, 25, fixed(9), fixed(7), fixed(9), {L::DrawIn}, Cue::EndCycle}}},
    {29,
     {{{318, 9}, {248, 7}, {213, 6}}},
     opening(fixed(0)) + firstMiddleUnit +
         std::vector<Seconds>{
             {17, 17, fixed(9), fixed(1), fixed(0), {L::Exhalation}, Cue::Exhalation},
             {18, 22, fixed(9), rising(2), fixed(0), {}, Cue::Exhalation},
             {23, 23, fixed(9), fixed(7), fixed(0), {L::Push}, Cue::AirSuck},
             {24, 28, fixed(9), fixed(7), rising(1), {L::Exhalation}, Cue::Exhalation},
             {29, 29, fixed(9), fixed(7), fixed(6), {L::DrawIn}, Cue::EndCycle}}},
    {30,
     {{{318, 9}, {248, 7}, {248, 7}}},
     opening(fixed(0)) + firstMiddleUnit +
         std::vector<Seconds>{
             {17, 17, fixed(9), fixed(1), fixed(0), {L::Exhalation}, Cue::Exhalation},
             {18, 22, fixed(9), rising(2), fixed(0), {}, Cue::Exhalation},
             {23, 23, fixed(9), fixed(7), fixed(0), {L::Push}, Cue::AirSuck},
             {24, 29, fixed(9), fixed(7), rising(1), {L::Exhalation}, Cue::Exhalation},
             {30, 30, fixed(9), fixed(7), fixed(7), {L::DrawIn}, Cue::EndCycle}}},
};

// Names the act in the test's report.
void PrintTo(const Act& act, std::ostream* os)
{
    *os << "RAD " << act.rad;
}

class BeginnerActs : public testing::TestWithParam<Act>
{};

TEST_P(BeginnerActs, EverySecondOfTheActAsTabled)
{
    const Act& act = GetParam();
    const MapLayout layout = BeginnerMap::layout(act.rad);
    // The tabled layout is checked once here; the gauges below are clamped with the computed one.
    EXPECT_EQ(layout, act.layout);

    // A gap or overlap between rows stops the test at the row where it occurs.
    int next = 1; // the rows must cover the act, second by second
    for (const Seconds& row : act.seconds) {
        ASSERT_EQ(row.from, next);
        for (int c = row.from; c <= row.to; ++c) {
            SCOPED_TRACE(testing::Message() << "RAD " << act.rad << ", second " << c);
            const GaugeProgress p = BeginnerMap::progress(c, act.rad, *layout[1].maximum);
            EXPECT_EQ(shown(p[0], layout[0]), row.gauge1.on(c, row.from));
            EXPECT_EQ(shown(p[1], layout[1]), row.gauge2.on(c, row.from));
            EXPECT_EQ(shown(p[2], layout[2]), row.gauge3.on(c, row.from));
            const LampCalls calls = BeginnerMap::lights(c, act.rad);
            EXPECT_EQ(std::vector<Lighting>(calls.begin(), calls.end()), row.lampCalls);
            EXPECT_EQ(BeginnerMap::sound(c, act.rad), row.cue);
        }
        next = row.to + 1;
    }
    // Catches a table that stops short or runs over: for 22 the last row ends at 22, leaving next
    // at 23.
    EXPECT_EQ(next, act.rad + 1);
}

// The length becomes the test's name, so a length may appear only once in Acts.
INSTANTIATE_TEST_SUITE_P(Tables, BeginnerActs, testing::ValuesIn(Acts),
                         [](const auto& info) { return "RAD" + std::to_string(info.param.rad); });

TEST(BeginnerMap, LongActsEndWithTheirFinalUnit)
{
    // RAD 28: a single middle unit and a 12-second final unit.
    EXPECT_EQ(BeginnerMap::lastPush(28), 16);
    // After the opening 9 seconds 19 remain, which is 2 × 7 + 5; the final unit takes the last 7 +
    // 5 = 12.
    EXPECT_EQ(BeginnerMap::layout(28)[2], (GaugeLayout{423, 12}));
    // The longest act a picker can hold: r = 3, so a 10-second final unit after second 86389.
    EXPECT_EQ(BeginnerMap::finalUnit(86399), 10);
    EXPECT_EQ(BeginnerMap::lastPush(86399), 86389);
    EXPECT_EQ(BeginnerMap::layout(86399)[2], (GaugeLayout{353, 10}));
    EXPECT_EQ(BeginnerMap::sound(86389, 86399), Cue::AirSuck);
    EXPECT_EQ(BeginnerMap::lights(86390, 86399).last(), Lighting::Exhalation);
    // The third gauge starts at 1 on the second after the last push.
    EXPECT_EQ(BeginnerMap::progress(86390, 86399, 7)[2], 1);
}

TEST(BeginnerMap, EverySecondHasExactlyOneCueAndTheMiddleGaugeWaitsForSecondTen)
{
    for (int P = 3; P <= 400; ++P) {
        SCOPED_TRACE(P);
        for (int c = 1; c <= P; ++c)
            ASSERT_TRUE(BeginnerMap::sound(c, P).has_value()) << "second " << c;
        // Shorter acts either leave the middle gauge untouched, where value() would throw, or give
        // it a maximum other than the 7 passed below.
        if (P < 22)
            continue;
        // Values below 0 are accepted, since the gauge clamps them to 0.
        for (int c = 1; c <= 9; ++c)
            ASSERT_LE(BeginnerMap::progress(c, P, 7)[1].value(), 0) << "second " << c;
    }
}

TEST(BeginnerMap, SecondZeroLightsNothingAndPlaysNothing)
{
    // Before the first tick and at start-up the redraw shows second 0.
    for (int P : {3, 15, 22}) {
        // The three lengths stand for acts of one, two and three gauges.
        EXPECT_TRUE(BeginnerMap::lights(0, P).empty());
        EXPECT_EQ(BeginnerMap::sound(0, P), std::nullopt);
    }
}

} // namespace
