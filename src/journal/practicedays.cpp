#include "journal/practicedays.h"

#include <algorithm>

std::vector<DayMinutes> minutesPerDay(const std::vector<JournalEntry>& entries, QDate today,
                                      int days)
{
    std::vector<DayMinutes> result;
    const QDate first = today.addDays(1 - days);
    for (int i = 0; i < days; ++i)
        result.push_back({first.addDays(i), 0});
    for (const JournalEntry& entry : entries) {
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
        longest = std::max(longest.value_or(0), entry.longestRad());
    }
    return result;
}

std::vector<JournalEntry> latestFirst(const std::vector<JournalEntry>& entries, std::size_t count)
{
    std::vector<JournalEntry> latest(entries.rbegin(), entries.rend());
    std::stable_sort(
        latest.begin(), latest.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.start > b.start; });
    latest.resize(std::min(count, latest.size()));
    return latest;
}
