// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <vector>

#include <QDateTime>
#include <QString>

#include "journal/journalentry.h"
#include "programmes/programme.h"

// Where a programme's last exercise ended: of its exercises that went through at least one whole
// act, the one that began last, and when that was.
struct ProgrammeEnd
{
    int radSeconds = 0;
    QDateTime began;

    bool operator==(const ProgrammeEnd&) const = default;
};
// By the programme's name, as the journal writes it.
using ProgrammeEnds = std::map<QString, ProgrammeEnd>;

// Takes the journal's `entries` into `ends`, as lines that follow those taken in before. Of two
// that began at the same moment, the later line counts.
void takeInEnds(ProgrammeEnds& ends, const std::vector<JournalEntry>& entries);

// The RAD the next exercise of `programme` begins at: its own; or, for one that begins where it
// ended, the RAD its last exercise ended at less the step back, never below its own. Only an
// exercise begun since the programme was made counts: one of the same name before it was
// another programme's.
int programmeStartRad(const Programme& programme, const ProgrammeEnds& ends);
