// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "../common/printqstring.h"
#include "breathedexercise.h"
#include "heart/heartfollower.h"
#include "texts/texttable.h"

namespace {

HeartMeasurement rate(int beatsPerMinute, SkinContact contact = SkinContact::Touching)
{
    return {beatsPerMinute, contact, {}, {}};
}

TEST(HeartFollower, SaysWhatStateTheStrapIsIn)
{
    HeartFollower follower;
    follower.setLanguage(EnglishBase);
    EXPECT_EQ(follower.text(), "");
    follower.setStrap("Polar H10");
    EXPECT_EQ(follower.text(), "Heart rate: connecting to Polar H10…");
    using S = StrapLinkState;
    using P = StrapProblem;
    struct Row
    {
        S state;
        P problem;
        const char* text;
    };
    const Row rows[] = {
        {S::Connected, P::None, "Heart rate: Polar H10 connected"},
        {S::Reconnecting, P::NotConnecting, "Heart rate: Polar H10 lost, reconnecting…"},
        {S::Waiting, P::NotConnecting, "Heart rate: Polar H10 does not connect; trying again"},
        {S::Waiting, P::NoAdapter, "Heart rate: this computer has no Bluetooth adapter"},
        {S::Waiting, P::AdapterOff, "Heart rate: Bluetooth is switched off"},
        {S::Waiting, P::NoBluetoothService,
         "Heart rate: Bluetooth does not run (BlueZ is not on the system bus)"},
        {S::Waiting, P::NotPermitted,
         "Heart rate: the system does not let this user use Bluetooth"},
        {S::Waiting, P::NoHeartRate, "Heart rate: Polar H10 sends no heart rate"},
        {S::Waiting, P::Failed, "Heart rate: Bluetooth failed"},
    };
    for (const Row& row : rows) {
        follower.linkChanged(row.state, row.problem);
        EXPECT_EQ(follower.text(), QString::fromUtf8(row.text));
    }
    follower.linkChanged(S::Waiting, P::Failed, "zelvan-heart.so: cannot open shared object file");
    EXPECT_EQ(follower.text(), "Heart rate: the Bluetooth module cannot be loaded: "
                               "zelvan-heart.so: cannot open shared object file");

    follower.linkChanged(S::Connected, P::None);
    follower.measured(rate(64));
    EXPECT_EQ(follower.text(), "Heart rate: 64 bpm");
    follower.measured(rate(64, SkinContact::NotTouching));
    EXPECT_EQ(follower.text(), "Heart rate: Polar H10 has no skin contact");
    follower.unreadable();
    EXPECT_EQ(follower.text(), "Heart rate: Polar H10 sent a measurement that cannot be read");
    // No heart has 0 or 300 beats a minute: the strap says nothing of it yet.
    follower.measured(rate(0));
    EXPECT_EQ(follower.text(), "Heart rate: — bpm");
    follower.setLanguage(RussianBase);
    EXPECT_EQ(follower.text(), "Пульс: — уд/мин");
    // A lost strap's last rate is not shown as if it were now.
    follower.linkChanged(S::Reconnecting, P::NotConnecting);
    follower.linkChanged(S::Connected, P::None);
    EXPECT_EQ(follower.text(), "Пульс: Polar H10 подключён");
    follower.setStrap({});
    EXPECT_EQ(follower.text(), "");
}

// An exercise of 3-second acts, the strap telling a rate each second: the line shows the rate of
// each second as it is shown, and from the first act's end that act's swing and the mean swing;
// its end carries the means and each act to the exercise's summary.
TEST(HeartFollower, ShowsTheRateEachSecondAndEachActsSwingAndGivesTheExerciseItsRecord)
{
    HeartFollower follower;
    follower.setLanguage(EnglishBase);
    follower.setStrap("Polar H10");
    follower.linkChanged(StrapLinkState::Connected, StrapProblem::None);
    follower.measured(rate(90));
    BreathedExercise breathed(3);
    QObject::connect(&breathed.exercise, &Exercise::ending, &follower,
                     [&] { breathed.exercise.setHeart(follower.record()); });
    QSignalSpy ended(&breathed.exercise, &Exercise::ended);
    follower.started();
    struct Row
    {
        int rate;
        const char* text;
    };
    const Row rows[] = {
        {60, "Heart rate: 60 bpm"},
        {66, "Heart rate: 66 bpm"},
        {63, "Heart rate: 63 bpm, swing 6.0, mean 6.0"},
        {58, "Heart rate: 58 bpm, swing 6.0, mean 6.0"},
        {68, "Heart rate: 68 bpm, swing 6.0, mean 6.0"},
        {62, "Heart rate: 62 bpm, swing 10.0, mean 8.0"},
        {61, "Heart rate: 61 bpm, swing 10.0, mean 8.0"},
    };
    for (const Row& row : rows) {
        follower.measured(rate(row.rate));
        // Told as the second is shown, not as the strap sends it.
        EXPECT_NE(follower.text(), QString::fromUtf8(row.text));
        follower.second(breathed.next());
        EXPECT_EQ(follower.text(), QString::fromUtf8(row.text));
    }
    breathed.exercise.end();
    follower.ended();
    ASSERT_EQ(ended.count(), 1);
    const auto summary = ended.at(0).at(0).value<ExerciseSummary>();
    EXPECT_EQ(summary.heartActs, (std::vector<ActHeart>{{3, 60, 66}, {3, 58, 68}}));
    EXPECT_EQ(summary.heart.meanSwing, 8);
    // The rate before Begin is no part of it.
    EXPECT_NEAR(*summary.heart.meanRate, (60 + 66 + 63 + 58 + 68 + 62 + 61) / 7.0, 1e-9);
    EXPECT_FALSE(summary.heart.rmssd);
    // Between exercises the rate is shown as it comes.
    follower.measured(rate(70));
    EXPECT_EQ(follower.text(), "Heart rate: 70 bpm");
}

} // namespace
