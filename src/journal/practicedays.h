// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QDate>

#include "journal/journalentry.h"

// How many days the History window may draw, today included: the first is the default.
inline constexpr int HistoryRanges[] = {30, 90, 365};
inline constexpr int HistoryDays = HistoryRanges[0];

struct DayMinutes
{
    QDate day;
    double minutes = 0;
};

// Minutes of practice on each of the `days` days up to `today`, oldest first: a day without
// practice is there with zero. An exercise counts whole on the day it started, in the local
// time it started in, even when it went on past midnight.
std::vector<DayMinutes> minutesPerDay(const std::vector<JournalEntry>& entries, QDate today,
                                      int days = HistoryDays);

// The longest RAD reached on each of the `days` days up to `today`, oldest first, as
// minutesPerDay counts days: none on a day without practice.
std::vector<std::optional<int>> longestRadPerDay(const std::vector<JournalEntry>& entries,
                                                 QDate today, int days = HistoryDays);

// The exercises' indices by their start, newest first; of two that started at the same moment,
// the one written later comes first.
std::vector<std::size_t> newestFirst(const std::vector<JournalEntry>& entries);
