// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds files of where each programme ended, of every shape, to their reading. It checks that
// nothing crashes, and that what is believed of one is written as a file that reads as the same,
// and is written so again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "programmes/endsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<KeptEnds> kept =
        parseEndsFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!kept)
        return 0;
    const std::string text = endsFileText(*kept);
    const std::optional<KeptEnds> again = parseEndsFile(text);
    CHECK(again);
    CHECK(*again == *kept);
    CHECK(endsFileText(*again) == text);
    return 0;
}
