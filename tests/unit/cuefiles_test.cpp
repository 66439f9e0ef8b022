// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../common/builtprogram.h"
#include "sound/cue.h"

namespace {

std::uint32_t le(const std::vector<char>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    // Highest byte first, so 0x10 0x00 gives 16; the cast stops bytes above 127 from
    // sign-extending.
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The files the build writes beside the program: plain 16-bit PCM, at most a second long.
TEST(CueFiles, AreShortStandardWaveFiles)
{
    for (Cue cue : AllCues) {
        const std::string path =
            builtProgramFolder().toStdString() + "/" + std::string(cueFileName(cue));
        SCOPED_TRACE(path);
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> b{std::istreambuf_iterator<char>(in), {}};
        // A file that did not open leaves the vector empty and ends the test here, before the
        // fixed offsets are read.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.data(), 4), "RIFF");
        EXPECT_EQ(std::string(b.data() + 8, 8), "WAVEfmt ");
        EXPECT_EQ(le(b, 20, 2), 1u);  // PCM
        EXPECT_EQ(le(b, 34, 2), 16u); // bits per sample
        const std::uint32_t bytesPerSecond = le(b, 28, 4);
        const std::uint32_t dataBytes = le(b, 40, 4);
        // Fails on a truncated file and on extra chunks after the samples.
        EXPECT_EQ(b.size(), 44u + dataBytes);
        EXPECT_GT(dataBytes, 0u);
        EXPECT_LE(dataBytes, bytesPerSecond);
    }
}

} // namespace
