// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include <QString>

#include "core/exception.h"
#include "programmes/programme.h"

// A programme's file: a small INI file of its own, with the keys and sections timer.ini gives
// the same settings, so that one reads as the other does:
//   [Programme]      Name, RussianName (a shipped one's name in Russian), Start (0 at its own
//                    RAD, 1 where its last exercise ended), StepBack (seconds), Since (when it
//                    was saved as new, as the journal writes a moment)
//   [Timer settings] PDA, ExhalationTime
//   [User]           Beginner
//   [Switches]       Sounds
//   [Session]        Unit, Amount
//   [Lengthening]    Step, EveryActs, Target
inline constexpr const char* ProgrammeFileSuffix = ".ini";
// Anything larger is no programme of ours.
inline constexpr long long LargestProgrammeFile = 64 * 1024;

struct ProgrammeReading
{
    // What the file holds: its name, and each value that is there and in range; every other
    // value takes its default, and partlyRead says so.
    std::optional<Programme> programme;
    // Why it holds no programme, when it holds none.
    EFileError::Reason why;
};

// The programme that `bytes` hold. A file with a NUL byte, or not UTF-8, is no programme file;
// nor is one without a name a programme may have.
ProgrammeReading parseProgramme(const std::string& bytes);
// `programme`'s keys put into `bytes`, an INI file's, as timer.ini's are: only their values
// change, and every other byte stays.
std::string withProgramme(std::string bytes, const Programme& programme);

// The programme in the file at `path`, its path and `shipped` set.
ProgrammeReading readProgrammeFile(const QString& path, bool shipped);
// Writes `programme` to the file at `path`, keeping what else a file there holds; the file is
// written whole or left as it was. EFileError when it cannot be.
void writeProgrammeFile(const QString& path, const Programme& programme);
