// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <set>
#include <string>

#include <QtGlobal>

#include <QString>

#include "core/exception.h"
#include "journal/journalentry.h"

// The exercises the user left out of History's charts, kept beside the journal so that the
// journal itself stays as the program wrote it: a line "start", then the start of each exercise
// left out, in UTC as the journal writes a moment. An exercise is known by the moment it began,
// to the second, whatever offset its line was written in.
inline const QString LeftOutFileName = QStringLiteral("history-left-out.csv");
// Anything larger is no file of ours, and leaves nothing out.
inline constexpr long long LargestLeftOutFile = 1024 * 1024;

struct LeftOut
{
    // Seconds since the epoch.
    std::set<qint64> starts;

    bool has(const JournalEntry& entry) const;
    // Leaves `entry` out, or takes it back in.
    void set(const JournalEntry& entry, bool leftOut);
};

// What `bytes` hold: each line that reads as a start; every other line is passed over.
LeftOut parseLeftOut(const std::string& bytes);
std::string leftOutText(const LeftOut& leftOut);

// The file beside the journal at `journalPath`, read; one that is not there, or cannot be read,
// leaves nothing out.
QString leftOutPathBeside(const QString& journalPath);
LeftOut readLeftOut(const QString& path);
// Written whole or not at all; why not, where it could not be.
std::optional<EFileError::Reason> writeLeftOut(const QString& path, const LeftOut& leftOut);
