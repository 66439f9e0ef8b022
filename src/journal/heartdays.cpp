// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/heartdays.h"

#include <map>
#include <unordered_map>

namespace {

// The day of each act charted, as an index from the first of the days; the rest left out.
template <class Take>
void eachAct(const std::vector<ActLine>& acts, const std::vector<JournalEntry>& entries,
             QDate today, int days, Take take)
{
    // Most practise without a strap: then a long journal is not gone through for nothing.
    if (acts.empty())
        return;
    // By the moment each began, the first of those that began at the same moment.
    std::unordered_map<qint64, QDate> dayOfStart;
    for (const JournalEntry& entry : entries)
        dayOfStart.emplace(entry.start.toMSecsSinceEpoch(), entry.start.date());
    const QDate first = today.addDays(1 - days);
    for (const ActLine& act : acts) {
        const auto day = dayOfStart.find(act.start.toMSecsSinceEpoch());
        if (day == dayOfStart.end())
            continue;
        const qint64 index = first.daysTo(day->second);
        if (index >= 0 && index < days)
            take(std::size_t(index), act.heart);
    }
}

} // namespace

std::vector<ActHeart> actsOf(const std::vector<ActLine>& acts,
                             const std::vector<JournalEntry>& entries, QDate today, int days)
{
    std::vector<ActHeart> charted;
    eachAct(acts, entries, today, days,
            [&](std::size_t, const ActHeart& act) { charted.push_back(act); });
    return charted;
}

std::vector<RadSwing> swingPerRad(const std::vector<ActHeart>& acts)
{
    std::map<int, std::pair<double, long long>> sums;
    for (const ActHeart& act : acts) {
        auto& [sum, count] = sums[act.radSeconds];
        sum += act.swing();
        ++count;
    }
    std::vector<RadSwing> rads;
    for (const auto& [rad, sum] : sums)
        rads.push_back({rad, sum.first / double(sum.second), sum.second});
    return rads;
}

std::optional<RadSwing> largestSwing(const std::vector<RadSwing>& rads)
{
    std::optional<RadSwing> largest;
    for (const RadSwing& rad : rads)
        if (!largest || rad.meanSwing > largest->meanSwing)
            largest = rad;
    return largest;
}

std::vector<std::optional<double>> swingPerDay(const std::vector<ActLine>& acts,
                                               const std::vector<JournalEntry>& entries,
                                               QDate today, int days)
{
    std::vector<std::pair<double, long long>> sums(std::size_t(std::max(days, 0)));
    eachAct(acts, entries, today, days, [&](std::size_t day, const ActHeart& act) {
        sums[day].first += act.swing();
        ++sums[day].second;
    });
    std::vector<std::optional<double>> perDay;
    for (const auto& [sum, count] : sums)
        perDay.push_back(count ? std::optional<double>(sum / double(count)) : std::nullopt);
    return perDay;
}
