// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A table row's words as a test's name, which takes letters, digits and underscores only: so
// that ctest names the case that failed.
inline std::string testName(std::string_view words)
{
    std::string name(words);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
