// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds timer.ini contents of every shape to the settings' reading and writing. The first bytes
// choose the settings to write, the rest is the file. It checks that nothing crashes, that
// what was written reads back, that a second write changes nothing, that every line of the
// file but the program's own key lines is still there, in order, and that every value written
// stands before the CR of its line end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "settings/settingsfile.h"

namespace {

constexpr std::string_view OwnKeys[] = {"pda",       "exhalationtime", "totaltime",
                                        "cycletime", "lights",         "indicators",
                                        "sounds",    "beginner",       "language"};

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        result.push_back(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    return result;
}

std::string lowered(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// Whether `line` sets one of the program's keys, and so may come back with another value.
bool ownKeyLine(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    std::string_view name = line.substr(0, equals);
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    const std::string key = lowered(name);
    for (std::string_view own : OwnKeys)
        if (key == own)
            return true;
    return false;
}

// A key line the writer wrote has its value before any CR of the line: the CR is the line's end.
bool valueBeforeCarriageReturn(std::string_view line)
{
    const std::size_t equals = line.find('=');
    const std::size_t cr = line.find('\r', equals + 1);
    if (cr == std::string_view::npos)
        return true;
    const std::size_t digit = line.find_first_of("0123456789", equals + 1);
    return digit != std::string_view::npos && digit < cr;
}

// A written key line keeps everything up to and including its '='.
bool sameKeyLine(std::string_view before, std::string_view after)
{
    const std::size_t equals = before.find('=');
    return ownKeyLine(before) && after.substr(0, equals + 1) == before.substr(0, equals + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    TimerSettings settings;
    settings.pda = (data[0] << 8 | data[1]) % 86400;
    settings.exhalationTime = (data[1] << 8 | data[0]) % 86400;
    const std::uint8_t switches = data[2];
    settings.totalTime = switches & 1;
    settings.cycleTime = switches & 2;
    settings.lights = switches & 4;
    settings.indicators = switches & 8;
    settings.sounds = switches & 16;
    settings.beginner = switches & 32;
    settings.russian = switches & 64;
    const std::string file(reinterpret_cast<const char*>(data) + 3, size - 3);

    (void)parseSettings(file);
    const std::string written = withSettings(file, settings);
    CHECK(parseSettings(written) == settings);
    CHECK(withSettings(written, settings) == written);

    // Every line of the file is still there, in order; only the program's own key lines may
    // come back with another value, and at most nine of them.
    const std::vector<std::string_view> before = lines(file);
    const std::vector<std::string_view> after = lines(written);
    std::vector<bool> keptAfter(after.size(), false);
    std::size_t at = 0;
    int replaced = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string_view line = before[i];
        // A last line without its line end gets one, which may begin with a '\r'.
        const bool unterminated = i + 1 == before.size() && file.back() != '\n';
        const auto kept = [&](std::string_view out) {
            return out == line || (unterminated && out.size() == line.size() + 1 &&
                                   out.substr(0, line.size()) == line && out.back() == '\r');
        };
        while (at < after.size() && !kept(after[at]) && !sameKeyLine(line, after[at]))
            ++at;
        CHECK(at < after.size());
        keptAfter[at] = kept(after[at]);
        replaced += !keptAfter[at];
        ++at;
    }
    CHECK(replaced <= 9);
    // Every key line the writer wrote, in place of a value or added.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (!keptAfter[i] && ownKeyLine(after[i]))
            CHECK(valueBeforeCarriageReturn(after[i]));
    return 0;
}
