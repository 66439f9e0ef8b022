// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The seconds counted down before an exercise's first: 0 for none, which is the default; the
// count a lead-in switched on offers first; and the longest, a minute.
inline constexpr int OfferedLeadInSeconds = 3;
inline constexpr int LongestLeadInSeconds = 60;

// Where timer.ini and a programme's file keep it.
inline constexpr char LeadInSection[] = "Lead-in";
inline constexpr char LeadInKey[] = "Seconds";

constexpr bool isLeadIn(int seconds)
{
    return seconds >= 0 && seconds <= LongestLeadInSeconds;
}
