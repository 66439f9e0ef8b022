// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "settings/inivalue.h"

namespace {

TEST(ParseIniInteger, ReadsDecimalAndHexadecimalIntegersOnly)
{
    struct Case
    {
        std::string text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"10", 10},
        {"  10", 10}, // leading blanks
        {"+7", 7},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"0x1E", 30},
        {"0X1e", 30},
        {"$1E", 30},
        {"$1e", 30},
        {"0xFFFFFFFF", -1}, // a 32-bit two's-complement pattern
        {"$80000000", INT_MIN},
        {"$000000001E", 30},          // leading zeros are not significant
        {"2147483648", std::nullopt}, // out of range
        {"-2147483649", std::nullopt},
        {"$123456789", std::nullopt}, // nine significant digits
        {"$100000000", std::nullopt}, // nine, zeros among them
        {"0x100000000", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt}, // one sign at most
        {"--5", std::nullopt},
        {"-0", 0},
        {"$-1", std::nullopt}, // no sign among hexadecimal digits
        {"$+1", std::nullopt},
        {"-$1E", std::nullopt},   // no sign before hexadecimal
        {"  0x1E", std::nullopt}, // the 0x marker counts only at the very start
        {"30s", std::nullopt},    // nothing may follow the digits
        {"1 ", std::nullopt},
        {"true", std::nullopt},
        {"", std::nullopt},
        {std::string(1022, ' ') + "5", 5},
        {std::string(1023, ' ') + "5", std::nullopt}, // only 1023 characters are read
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseIniInteger(c.text), c.value) << '"' << c.text.substr(0, 20) << '"';
}

} // namespace
