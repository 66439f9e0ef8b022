// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>

// Says which property failed, then ends the run as a crash, so that libFuzzer keeps the input.
#define CHECK(holds)                                                                               \
    do {                                                                                           \
        if (!(holds)) {                                                                            \
            std::fprintf(stderr, "failed: %s\n", #holds);                                          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
