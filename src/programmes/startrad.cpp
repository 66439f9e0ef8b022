// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/startrad.h"

#include <algorithm>

// Boils the journal down to the latest end for each programme name, and from that works out the
// RAD the next exercise begins at.
void takeInEnds(ProgrammeEnds& ends, const std::vector<JournalEntry>& entries)
{
    for (const JournalEntry& entry : entries) {
        if (entry.programme.isEmpty() || entry.actsCompleted < 1)
            continue;
        const auto last = ends.find(entry.programme);
        if (last != ends.end() && entry.start < last->second.began)
            continue;
        ends[entry.programme] = {entry.radSeconds, entry.start};
    }
}

int programmeStartRad(const Programme& programme, const ProgrammeEnds& ends)
{
    const int own = programme.practice.radSeconds;
    if (programme.start != ProgrammeStart::WhereEnded)
        return own;
    const auto end = ends.find(programme.name);
    // A programme without a valid `since` accepts an end of any age.
    if (end == ends.end() || (programme.since.isValid() && end->second.began < programme.since))
        return own;
    // With an own RAD of 300 and a step back of 60, an end at 420 gives 360; an end at 330 would
    // give 270, so 300 is used.
    return std::max(own, end->second.radSeconds - programme.stepBackSeconds);
}
