// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/tenths.h"

#include <cctype>
#include <charconv>
#include <cmath>

// Writes and reads numbers kept to one decimal, working in whole tenths: 64.2 becomes 642, then
// "64" and "2".
std::string tenthsText(std::optional<double> value)
{
    if (!value || !std::isfinite(*value) || *value < 0)
        return {};
    const long long tenths = std::llround(*value * 10);
    // Checked after rounding, so 9999.96, which rounds up to 10000.0, gives nothing.
    if (tenths >= LargestTenths * 10)
        return {};
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

std::optional<double> parseTenths(std::string_view text)
{
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    long long value = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    // The sign is tested apart because "-0" would parse as plain 0. Stopping short of the end
    // refuses text such as "64x".
    if (whole.empty() || whole.front() == '-' || error != std::errc{} ||
        end != whole.data() + whole.size() || value >= LargestTenths)
        return std::nullopt;
    if (point == std::string_view::npos)
        return double(value);
    const std::string_view tenth = text.substr(point + 1);
    // Exactly one digit may follow the point: "64." and "64.25" are both none.
    if (tenth.size() != 1 || !std::isdigit(static_cast<unsigned char>(tenth.front())))
        return std::nullopt;
    // Tenths divided once, so that "64.2" reads as the number 64.2 itself.
    return double(value * 10 + (tenth.front() - '0')) / 10;
}
