// What the journal costs: a line added as an exercise ends, a journal read for the History
// window, and the History window made and painted over it (offscreen; main is tick_bench's).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "journal/historywindow.h"
#include "journal/journalfile.h"
#include "journal/journalformat.h"
#include "texts/texttable.h"

namespace {

const QDate Today(2026, 12, 16);

JournalEntry exerciseOn(int daysAgo)
{
    return {QDateTime(Today.addDays(-daysAgo), QTime(7, 30), Qt::OffsetFromUTC, 10800),
            PracticeMode::Beginner,
            10,
            7,
            600,
            60,
            {},
            ExerciseEnd::Stop};
}

// `lines` exercises, two a day, the latest today.
std::string journalOf(int lines)
{
    std::string text = std::string(JournalHeader) + "\n";
    for (int i = lines - 1; i >= 0; --i)
        text += journalLine(exerciseOn(i / 2));
    return text;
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
        HistoryWindow window(QString(), reading, Today, EnglishBase, 96);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(OpenHistoryWindow)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
