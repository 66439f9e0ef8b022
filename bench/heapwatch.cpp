// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program by the benchmark runner: every HEAPWATCH_EVERY seconds (5 unless
// set) it appends "SECONDS BYTES" to the file HEAPWATCH names, BYTES being the heap the program
// has in use (malloc's own count, over all its arenas). Its seconds are the program's own, so
// under a clock made to run fast they are the fast ones.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

void watch(int file, int every)
{
    for (long seconds = 0;; seconds += every) {
        char line[64];
        const int length =
            std::snprintf(line, sizeof line, "%ld %zu\n", seconds, mallinfo2().uordblks);
        if (write(file, line, static_cast<size_t>(length)) != length)
            return;
        sleep(static_cast<unsigned>(every));
    }
}

[[gnu::constructor]] void start()
{
    const char* path = std::getenv("HEAPWATCH");
    if (path == nullptr)
        return;
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const char* every = std::getenv("HEAPWATCH_EVERY");
    if (file >= 0)
        std::thread(watch, file, every != nullptr ? std::max(1, std::atoi(every)) : 5).detach();
}

} // namespace
