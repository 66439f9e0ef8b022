// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

struct ExerciseSecond;

// How long a session lasts, if the user set a length: a number of minutes or of respiratory
// acts. A session always ends on the last second of a whole act, never in the middle of one.
struct SessionLength
{
    enum class Unit { Off = 0, Minutes = 1, Acts = 2 };
    static constexpr int MostMinutes = 240;
    static constexpr int MostActs = 9999;

    Unit unit = Unit::Off;
    int amount = 0;

    // The length a stored unit and amount name; off where either is out of range.
    static SessionLength of(int unit, int amount);
    bool isOff() const { return unit == Unit::Off; }

    // Whether the second just shown ends the session: the last second of an act (the RAD in
    // force reached), and the act the N-th, or the first to end at or after M minutes. An act
    // cut short by a RAD lowered below its current second never reached its last second, so it
    // neither counts nor ends the session.
    bool endsWith(const ExerciseSecond& second) const;
    // What is left after `second`: seconds for a length in minutes (none once the minutes are
    // up and the last act runs out), acts for one in acts.
    long long leftAfter(const ExerciseSecond& second) const;

    // As the journal writes it: "10min", "30acts", or nothing when off; and back.
    std::string journalText() const;
    static std::optional<SessionLength> fromJournalText(const std::string& text);

    bool operator==(const SessionLength&) const = default;
};
