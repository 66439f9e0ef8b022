// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// The integer a settings value holds, if it holds one. After optional leading blanks comes
// either a decimal number with an optional sign, within the 32-bit range, or "$" (or a leading
// "0x") and up to eight significant hexadecimal digits, read as a 32-bit two's-complement
// pattern. Nothing may follow the digits. Only the first 1023 characters are read.
std::optional<int> parseIniInteger(std::string_view text);
