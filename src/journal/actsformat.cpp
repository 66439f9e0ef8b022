// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/actsformat.h"

#include <charconv>

#include "core/timevalue.h"
#include "journal/journalformat.h"
#include "journal/tenths.h"

// Writes the acts of one exercise as comma-separated lines and reads such lines back. actsLines
// repeats the start on each line and numbers the acts from 1 in the order given. parseActs cuts
// its text at the line feeds and gives each line to actOf, which yields an act only if its first
// five fields hold; the sixth, the swing, must be there but its value is not read.
std::string actsLines(const QDateTime& start, const std::vector<ActHeart>& acts)
{
    const std::string startText = journalTimeText(start);
    std::string lines;
    long long number = 0;
    for (const ActHeart& act : acts) {
        lines += startText + ',' + std::to_string(++number) + ',' + std::to_string(act.radSeconds) +
                 ',' + tenthsText(act.lowest) + ',' + tenthsText(act.highest) + ',' +
                 tenthsText(act.swing()) + '\n';
    }
    return lines;
}

namespace {

// A whole number from 1 up, with nothing around it: "12x", "0", an empty text and a number too
// large all give nothing.
std::optional<long long> count(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

std::optional<ActLine> actOf(std::string_view line)
{
    std::string_view field[6];
    for (std::string_view& next : field) {
        // A null view means the field before was the last, so the line is too short. A line ending
        // in a comma leaves an empty view that is not null, and its last field counts as there.
        if (line.data() == nullptr)
            return std::nullopt;
        const auto comma = line.find(',');
        next = line.substr(0, comma);
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    }
    const auto start = parseJournalTime(field[0]);
    const auto act = count(field[1]);
    const auto rad = count(field[2]);
    const auto lowest = parseTenths(field[3]);
    const auto highest = parseTenths(field[4]);
    // The header line falls out here too, as "act" is no number.
    if (!start || !act || !rad || *rad >= SecondsPerDay || !lowest || !highest ||
        *lowest > *highest)
        return std::nullopt;
    return ActLine{*start, *act, {int(*rad), *lowest, *highest}};
}

} // namespace

std::vector<ActLine> parseActs(std::string_view text)
{
    std::vector<ActLine> acts;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without its end may have been cut short.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (auto act = actOf(line))
            acts.push_back(*act);
    }
    return acts;
}
