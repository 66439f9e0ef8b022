// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds files of the exercises left out of History's charts, of every shape, to their reading. It
// checks that nothing crashes, and that what is read of one is written as a file that reads as the
// same, and is written so again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check.h"
#include "journal/leftout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const LeftOut leftOut = parseLeftOut(std::string(reinterpret_cast<const char*>(data), size));
    const std::string text = leftOutText(leftOut);
    const LeftOut again = parseLeftOut(text);
    CHECK(again.starts == leftOut.starts);
    CHECK(leftOutText(again) == text);
    return 0;
}
