// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/practicedays.h"

#include <algorithm>

// Turns the journal's entries into what a history view needs: minutes per day, longest RAD per
// day, and an order by start. Both daily functions map an entry to a slot by its distance in days
// from the first day shown, so slot 0 is the oldest day and the last is today. With 30 days up to
// 30 January, the first is 1 January.
std::vector<DayMinutes> minutesPerDay(const std::vector<JournalEntry>& entries, QDate today,
                                      int days)
{
    std::vector<DayMinutes> result;
    const QDate first = today.addDays(1 - days);
    for (int i = 0; i < days; ++i)
        result.push_back({first.addDays(i), 0});
    for (const JournalEntry& entry : entries) {
        // Negative before the first day, and `days` or more for a start after today; both are
        // dropped.
        const qint64 index = first.daysTo(entry.start.date());
        if (index >= 0 && index < days)
            result[std::size_t(index)].minutes += double(entry.durationSeconds) / 60;
    }
    return result;
}

std::vector<std::optional<int>> longestRadPerDay(const std::vector<JournalEntry>& entries,
                                                 QDate today, int days)
{
    std::vector<std::optional<int>> result(static_cast<std::size_t>(days));
    const QDate first = today.addDays(1 - days);
    for (const JournalEntry& entry : entries) {
        const qint64 index = first.daysTo(entry.start.date());
        if (index < 0 || index >= days)
            continue;
        std::optional<int>& longest = result[std::size_t(index)];
        // An entry without a RAD leaves the slot alone, so a day stays empty rather than becoming
        // zero.
        if (const std::optional<int> reached = entry.longestRad())
            longest = std::max(longest.value_or(0), *reached);
    }
    return result;
}

std::vector<std::size_t> newestFirst(const std::vector<JournalEntry>& entries)
{
    // Compared by their moments, read once.
    std::vector<std::pair<qint64, std::size_t>> starts;
    starts.reserve(entries.size());
    // The test comes before the decrement, so the unsigned index stops after 0.
    for (std::size_t i = entries.size(); i-- > 0;)
        starts.emplace_back(entries[i].start.toMSecsSinceEpoch(), i);
    // The journal is written oldest first: read back to front, it is nearly always in order
    // already, and then not sorted again.
    const auto newer = [](const auto& a, const auto& b) { return a.first > b.first; };
    // Has to be stable: equal starts stand later-written first, and must stay so.
    if (!std::is_sorted(starts.begin(), starts.end(), newer))
        std::stable_sort(starts.begin(), starts.end(), newer);
    std::vector<std::size_t> order;
    order.reserve(starts.size());
    for (const auto& start : starts)
        order.push_back(start.second);
    return order;
}
