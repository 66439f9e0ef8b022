// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lengthening the breath: when the RAD rises and to what, act by act.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../common/testname.h"
#include "lengthening/lengthening.h"

namespace {

// One course of acts, played from the first. The length of `rads` also sets how many acts the test
// plays, so it holds at least the RAD at the beginning.
struct Path
{
    const char* what;
    // In braces: the step, the acts between steps, the target. {2, 3, 20} adds 2 after every third
    // act up to 20.
    Lengthening lengthening;
    int radAtBegin;
    // The act during which the user sets a RAD of their own (0: none), and that RAD.
    std::size_t editAct;
    int editedRad;
    // The RAD each act is breathed at, from the first.
    std::vector<int> rads;
};

// A row named by its words where a test's name is printed, rather than by its bytes.
void PrintTo(const Path& row, std::ostream* out)
{
    *out << row.what;
}

class LengtheningPaths : public testing::TestWithParam<Path>
{};

TEST_P(LengtheningPaths, GiveEachActItsRad)
{
    const Path& path = GetParam();
    std::vector<int> rads{path.radAtBegin};
    int rad = path.radAtBegin;
    while (rads.size() < path.rads.size()) {
        // The size of `rads` is the number of acts done. With {2, 3, 20} from 10, sizes 1 and 2
        // bring no rise, and size 3 gives 12 for the fourth act.
        if (const std::optional<int> risen =
                path.lengthening.riseAfter(static_cast<long long>(rads.size()), rad))
            rad = *risen;
        // Applied after the rise, so that the user's RAD wins if both fall on the same act. An
        // `editAct` of 0 never matches, since the size starts at 1.
        if (rads.size() + 1 == path.editAct)
            rad = path.editedRad;
        rads.push_back(rad);
    }
    EXPECT_EQ(rads, path.rads);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, LengtheningPaths,
    testing::Values(
        Path{"every act", {1, 1, 14}, 10, 0, 0, {10, 11, 12, 13, 14, 14, 14}},
        Path{"every third act", {2, 3, 20}, 10, 0, 0, {10, 10, 10, 12, 12, 12, 14, 14}},
        Path{"the last step cut at the target", {3, 1, 15}, 10, 0, 0, {10, 13, 15, 15}},
        Path{"the target already reached", {5, 1, 10}, 12, 0, 0, {12, 12, 12}},
        Path{"a target below the RAD holds it", {5, 1, 3}, 12, 0, 0, {12, 12, 12}},
        // The user's RAD is theirs; the next step goes on from it.
        Path{"a hand edit in between", {1, 2, 30}, 10, 4, 20, {10, 10, 11, 20, 21, 21, 22}},
        Path{"off", {}, 10, 0, 0, {10, 10, 10}},
        Path{"at the largest RAD", {60, 1, 86399}, 86390, 0, 0, {86390, 86399, 86399}}),
    [](const testing::TestParamInfo<Path>& info) { return testName(info.param.what); });

TEST(Lengthening, StoredValuesOutOfRangeMeanOffAndActsUntilTheRiseCountDown)
{
    EXPECT_EQ(Lengthening::of(1, 1, 20), (Lengthening{1, 1, 20}));
    EXPECT_EQ(Lengthening::of(60, 100, 86399), (Lengthening{60, 100, 86399}));
    // Each row spoils one value: the step outside 1 to 60, the acts outside 1 to 100, or the
    // target outside 1 to 86399. One is enough to turn the whole rule off; nothing is clamped.
    for (const auto& [step, every, target] : {std::tuple{0, 1, 20},
                                              {61, 1, 20},
                                              {-1, 1, 20},
                                              {1, 0, 20},
                                              {1, 101, 20},
                                              {1, 1, 0},
                                              {1, 1, 86400},
                                              {1, 1, -5}}) {
        EXPECT_TRUE(Lengthening::of(step, every, target).isOff())
            << step << " " << every << " " << target;
    }
    const Lengthening everyThird{2, 3, 20};
    EXPECT_EQ(everyThird.actsUntilRise(0), 3);
    EXPECT_EQ(everyThird.actsUntilRise(1), 2);
    EXPECT_EQ(everyThird.actsUntilRise(2), 1);
    // After the third act the rise has just been made, so a full three are counted again, not 0.
    EXPECT_EQ(everyThird.actsUntilRise(3), 3);
}

} // namespace
