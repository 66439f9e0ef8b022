// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/sessionlength.h"

#include <algorithm>
#include <charconv>

#include "exercise/values.h"

// Builds session lengths from stored numbers or journal text and measures a running exercise
// against them. Journal text passes through the same range check as stored numbers, so neither
// yields a length beyond the limits. With a length in minutes, nothing may be left while the
// session still runs, because only an act's last second ends it.
SessionLength SessionLength::of(int unit, int amount)
{
    if (unit == int(Unit::Minutes) && amount >= 1 && amount <= MostMinutes)
        return {Unit::Minutes, amount};
    if (unit == int(Unit::Acts) && amount >= 1 && amount <= MostActs)
        return {Unit::Acts, amount};
    return {};
}

bool SessionLength::endsWith(const ExerciseSecond& second) const
{
    if (isOff() || second.cycleSecond != second.radSeconds)
        return false;
    // With 10 minutes and acts of 45 seconds, second 600 falls inside the 14th act, so the session
    // ends at second 630.
    if (unit == Unit::Minutes)
        return second.elapsedSeconds >= 60LL * amount;
    return second.actsCompleted >= amount;
}

long long SessionLength::leftAfter(const ExerciseSecond& second) const
{
    if (unit == Unit::Minutes)
        return std::max(0LL, 60LL * amount - second.elapsedSeconds);
    return std::max(0LL, amount - second.actsCompleted);
}

std::string SessionLength::journalText() const
{
    switch (unit) {
    case Unit::Minutes:
        return std::to_string(amount) + "min";
    case Unit::Acts:
        return std::to_string(amount) + "acts";
    case Unit::Off:
        break;
    }
    return {};
}

std::optional<SessionLength> SessionLength::fromJournalText(const std::string& text)
{
    if (text.empty())
        return SessionLength{};
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    const std::string suffix(end, text.data() + text.size());
    const SessionLength length = of(suffix == "min"    ? int(Unit::Minutes)
                                    : suffix == "acts" ? int(Unit::Acts)
                                                       : -1,
                                    amount);
    // An amount out of range and an unknown suffix both come back as off: "0min", "241min" and
    // "10h" are refused.
    if (length.isOff())
        return std::nullopt;
    return length;
}
