#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QDate>

#include "journal/journalentry.h"

// How many days the History window draws, today included.
inline constexpr int HistoryDays = 30;
// How many exercises its table lists.
inline constexpr std::size_t HistoryRows = 20;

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

// The latest `count` exercises by their start, newest first; of two that started at the same
// moment, the one written later comes first.
std::vector<JournalEntry> latestFirst(const std::vector<JournalEntry>& entries, std::size_t count);
