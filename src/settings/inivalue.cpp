// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/inivalue.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::size_t LongestValue = 1023;

// `text` whole as a number of `base`, nothing before or after its digits.
template <typename Number> std::optional<Number> digitsOnly(std::string_view text, int base)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Stopping before the end means trailing text, so "12 " is refused rather than read as 12.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Up to eight significant digits: a 32-bit pattern, read as two's complement.
std::optional<int> parseHex(std::string_view digits)
{
    const auto value = digitsOnly<std::uint32_t>(digits, 16);
    if (!value)
        return std::nullopt;
    // "FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(*value);
}

std::optional<int> parseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Unsigned, so that a second sign is refused.
    const auto magnitude = digitsOnly<std::uint64_t>(text, 10);
    constexpr std::uint64_t largest = std::uint64_t{std::numeric_limits<int>::max()};
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
    if (!magnitude || *magnitude > largest + (negative ? 1 : 0))
        return std::nullopt;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(*magnitude))
                    : static_cast<int>(*magnitude);
}

} // namespace

std::optional<int> parseIniInteger(std::string_view text)
{
    text = text.substr(0, LongestValue);
    std::string value(text);
    // Tested before blanks are skipped: "0x1F" becomes "$1F", 31, but " 0x1F" goes to parseDecimal
    // and fails at the x.
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        value.replace(0, 2, "$");
    std::string_view rest(value);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '$')
        return parseHex(rest.substr(1));
    return parseDecimal(rest);
}
