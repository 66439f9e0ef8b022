// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QDateTime>

#include "heart/heartrecord.h"

// acts.csv, beside the journal: what the heart did in each act of the exercises breathed with a
// strap, a line an act, in the order breathed:
//   start,act,rad_seconds,lowest,highest,swing
//   2026-12-16T07:30:05+03:00,1,10,58.2,67.9,9.7
// The start is the exercise's, as its journal line has it; the act counts from 1; the lowest and
// the highest heart rate, and the swing between them, to a tenth of a beat a minute.
inline constexpr std::string_view ActsHeader = "start,act,rad_seconds,lowest,highest,swing";

// The lines of the acts of the exercise that began at `start`, their line ends included.
std::string actsLines(const QDateTime& start, const std::vector<ActHeart>& acts);

struct ActLine
{
    QDateTime start;
    long long act = 0;
    ActHeart heart;

    bool operator==(const ActLine&) const = default;
};

// Every act it can read; a line that is no act (cut short, edited, of a later version with
// fewer fields) is skipped. Fields after the sixth are ignored.
std::vector<ActLine> parseActs(std::string_view text);
