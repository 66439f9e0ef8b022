// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/startrad.h"

#include <algorithm>
#include <charconv>

#include "core/timevalue.h"
#include "journal/csvfield.h"

namespace {

constexpr std::string_view EndsHeader = "rad_seconds,programme";

} // namespace

int programmeStartRad(const Programme& programme, std::optional<int> ended)
{
    const int own = programme.practice.radSeconds;
    if (programme.start != ProgrammeStart::WhereEnded || !ended)
        return own;
    return std::max(own, *ended - programme.stepBackSeconds);
}

ProgrammeEnds programmeEndsIn(const std::vector<JournalEntry>& entries)
{
    ProgrammeEnds ends;
    std::map<QString, QDateTime> began;
    for (const JournalEntry& entry : entries) {
        if (entry.programme.isEmpty() || entry.acts < 1)
            continue;
        const auto last = began.find(entry.programme);
        if (last != began.end() && entry.start < last->second)
            continue;
        began[entry.programme] = entry.start;
        ends[entry.programme] = entry.radSeconds;
    }
    return ends;
}

std::string programmeEndsText(const ProgrammeEnds& ends)
{
    std::string text(EndsHeader);
    text += '\n';
    for (const auto& [name, rad] : ends) {
        text += std::to_string(rad);
        text += ',';
        text += csvField(name.toStdString());
        text += '\n';
    }
    return text;
}

ProgrammeEnds parseProgrammeEnds(std::string_view text)
{
    ProgrammeEnds ends;
    while (!text.empty()) {
        const std::size_t comma = text.find_first_of(",\n");
        int rad = -1;
        const std::string_view digits = text.substr(0, comma);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), rad);
        const bool number = error == std::errc{} && end == digits.data() + digits.size() &&
                            rad >= 0 && rad < SecondsPerDay;
        std::optional<std::string> name;
        if (comma != std::string_view::npos && text[comma] == ',') {
            text.remove_prefix(comma + 1);
            name = takeCsvField(text);
        }
        // Whatever is left of the line goes with it.
        const std::size_t lineEnd = text.find('\n');
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        if (number && name && !name->empty())
            ends[QString::fromStdString(*name)] = rad;
    }
    return ends;
}
