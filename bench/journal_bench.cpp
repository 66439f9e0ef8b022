// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the journal costs: a line added as an exercise ends, a journal read for the History
// window, and the History window made and painted over it (offscreen; main is tick_bench's).
#include <benchmark/benchmark.h>

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/timeformat.h"
#include "journal/historywindow.h"
#include "journal/journalcache.h"
#include "journal/journalfile.h"
#include "journal/journalformat.h"
#include "texts/texttable.h"

namespace {

const QDate Today(2026, 12, 16);
const TimeFormat BenchTimeFormat(QLocale::c(), QStringLiteral("HH:mm:ss"));

// The History window asked for over the journal at `path`, as the program asks for it.
HistoryRequest requestFor(const QString& path)
{
    return {.journalPath = path,
            .shippedProgrammes = {},
            .base = EnglishBase,
            .pixelsPerInch = 96,
            .timeFormat = BenchTimeFormat};
}

JournalEntry exerciseOn(int daysAgo)
{
    return {{.start = QDateTime(Today.addDays(-daysAgo), QTime(7, 30), Qt::OffsetFromUTC, 10800),
             .radSeconds = 10,
             .periodSeconds = 7,
             .durationSeconds = 600,
             .actsCompleted = 60},
            ExerciseEnd::Stop,
            10,
            10};
}

// `lines` exercises, two a day, the latest today.
std::string journalOf(int lines)
{
    std::string text = std::string(JournalHeader) + "\n";
    for (int i = lines - 1; i >= 0; --i)
        text += journalLine(exerciseOn(i / 2));
    return text;
}

// The journal of `lines` exercises written in `folder`; its path.
QString journalFileIn(const QTemporaryDir& folder, int lines)
{
    const QString path = folder.filePath(JournalFileName);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(journalOf(lines)));
    return path;
}

void AppendToJournal(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(JournalFileName);
    const JournalEntry entry = exerciseOn(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(appendToJournal(path, entry));
}
BENCHMARK(AppendToJournal)->Unit(benchmark::kMillisecond);

void ParseJournal(benchmark::State& state)
{
    const std::string text = journalOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(parseJournal(text, Today));
}
BENCHMARK(ParseJournal)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void OpenHistoryWindow(benchmark::State& state)
{
    const JournalReading reading{parseJournal(journalOf(int(state.range(0))), Today), true};
    for (auto _ : state) {
        HistoryWindow window(requestFor(QString()), {reading.contents, reading.readable}, Today);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(OpenHistoryWindow)->Arg(1000)->Unit(benchmark::kMillisecond);

// The program's resident memory, in kB.
long residentKb()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The History window over a journal of `lines` exercises as the program opens it: the first
// time, and again with the journal unchanged since (made, laid out and painted once, offscreen).
// Goals, with 100 000: the first in 150 ms, the second in 50.
void OpenHistory(benchmark::State& state)
{
    const bool again = state.range(1);
    QTemporaryDir folder;
    const QString path = journalFileIn(folder, int(state.range(0)));
    JournalCache kept;
    if (again)
        kept.read(path, Today);
    for (auto _ : state) {
        JournalCache fresh;
        JournalCache& cache = again ? kept : fresh;
        HistoryWindow window(requestFor(path), cache.read(path, Today), Today);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(OpenHistory)
    ->ArgNames({"lines", "again"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// The resident memory the History window leaves behind once closed, as the program closes it,
// after its first opening over 100 000 exercises: goal within 2 MB of before.
void HistoryLeavesBehind(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = journalFileIn(folder, 100000);
    for (auto _ : state) {
        malloc_trim(0);
        const long before = residentKb();
        JournalCache cache;
        long open = 0;
        {
            HistoryWindow window(requestFor(path), cache.read(path, Today), Today);
            benchmark::DoNotOptimize(window.grab());
            open = residentKb();
        }
        malloc_trim(0);
        state.counters["open_kB"] = double(open - before);
        state.counters["after_close_kB"] = double(residentKb() - before);
    }
}
BENCHMARK(HistoryLeavesBehind)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
