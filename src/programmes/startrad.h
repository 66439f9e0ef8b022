// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "journal/journalentry.h"
#include "programmes/programme.h"

// The RAD each programme's last exercise ended at, by the programme's name: of the exercises
// that went through at least one whole act, the one that began last.
using ProgrammeEnds = std::map<QString, int>;

// The RAD the next exercise of `programme` begins at: its own; or, for one that begins where it
// ended, the RAD its last exercise ended at (`ended`, where there is one) less the step back,
// never below its own.
int programmeStartRad(const Programme& programme, std::optional<int> ended);

// What the journal's `entries` tell of where each programme ended. Of two that began at the same
// moment, the later line counts.
ProgrammeEnds programmeEndsIn(const std::vector<JournalEntry>& entries);

// The journal is the record of where each programme ended; these few lines, one per programme,
// keep it where it is cheap to read when the window opens, beside the journal:
//   rad_seconds,programme
//   14,Evening path
// the name as the journal writes it.
inline const QString ProgrammeEndsFileName = QStringLiteral("programme-ends.csv");
std::string programmeEndsText(const ProgrammeEnds& ends);
// The lines that do not read are left out.
ProgrammeEnds parseProgrammeEnds(std::string_view text);
