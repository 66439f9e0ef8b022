// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a journal line of any width costs to read: a 16 MB line of six good fields and then
// nothing but commas, parsed whole. Besides the time, it reports the heap the parse takes at its
// peak for each byte of the line, and the exercises it read (the one line, since its first six
// fields are good). Every allocation of this program is counted, so it runs on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <malloc.h>

#include "journal/journalfile.h"
#include "journal/journalformat.h"

namespace {

std::atomic<long long> heapNow{0};
std::atomic<long long> heapPeak{0};

void* counted(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const long long now = heapNow += static_cast<long long>(malloc_usable_size(block));
    long long peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void uncounted(void* block)
{
    if (!block)
        return;
    heapNow -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void ParseWideLine(benchmark::State& state)
{
    const QDate today(2026, 12, 16);
    std::string text =
        std::string(JournalHeader) + "\n" + "2026-12-16T07:30:05+03:00,beginner,10,7,600,60";
    text.resize(std::size_t(LargestJournal) - 1, ',');
    text += '\n';
    double peakPerByte = 0;
    std::size_t read = 0;
    for (auto _ : state) {
        heapPeak = heapNow.load();
        const long long before = heapNow;
        const JournalContents contents = parseJournal(text, today);
        peakPerByte = std::max(peakPerByte, double(heapPeak - before) / double(text.size()));
        read = contents.entries.size();
    }
    state.counters["peak_heap_per_line_byte"] = peakPerByte;
    state.counters["exercises_read"] = double(read);
}
BENCHMARK(ParseWideLine)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size)
{
    return counted(size);
}
void* operator new[](std::size_t size)
{
    return counted(size);
}
void operator delete(void* block) noexcept
{
    uncounted(block);
}
void operator delete[](void* block) noexcept
{
    uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    uncounted(block);
}

BENCHMARK_MAIN();
