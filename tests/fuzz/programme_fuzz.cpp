// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds programme files of every shape to the programme's reading. It checks that nothing
// crashes, that a programme read names itself as a programme may, and that its values put back
// into the same bytes read as the same programme, whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check.h"
#include "programmes/programmefile.h"
#include "programmes/programmename.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ProgrammeReading reading = parseProgramme(bytes);
    if (!reading.programme)
        return 0;
    CHECK(!whyProgrammeNameRefused(reading.programme->name));
    const ProgrammeReading again = parseProgramme(withProgramme(bytes, *reading.programme));
    CHECK(again.programme);
    Programme whole = *reading.programme;
    whole.partlyRead = false;
    CHECK(*again.programme == whole);
    return 0;
}
