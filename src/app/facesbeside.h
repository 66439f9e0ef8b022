// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <future>

// Reads the machine's font configuration and the list of its faces on a thread of their own.
// Begun before the application object is made, the reading is done by the time the window asks
// for its first face, which otherwise waits for it, a few milliseconds of the start. The future
// is ready once they are read.
std::future<void> readFacesBeside();
