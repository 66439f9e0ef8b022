// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the heart did is kept to a tenth ("64.2"): of beats a minute, or of milliseconds.
// Nothing is written for none, nor for what is no such number below LargestTenths; what reads
// as no such number is none.
inline constexpr double LargestTenths = 10'000;
std::string tenthsText(std::optional<double> value);
std::optional<double> parseTenths(std::string_view text);
