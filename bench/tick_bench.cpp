// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one second of an exercise costs: the breathing arithmetic alone, and the window's whole
// tick with gauges, lamps and both displays (offscreen, so painting is left out). Its main runs
// the journal's benchmarks too.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>

#include "app/listeners.h"
#include "messages/messagebox.h"
#include "modes/beginnermap.h"
#include "sound/cueplayer.h"
#include "widgets/tagbutton.h"
#include "window/timer.h"

namespace {

void BeginnerSecond(benchmark::State& state)
{
    const int P = static_cast<int>(state.range(0));
    int c = 0;
    for (auto _ : state) {
        c = c % P + 1;
        benchmark::DoNotOptimize(BeginnerMap::progress(c, P, 7));
        benchmark::DoNotOptimize(BeginnerMap::lights(c, P));
        benchmark::DoNotOptimize(BeginnerMap::sound(c, P));
    }
}
BENCHMARK(BeginnerSecond)->Arg(10)->Arg(30)->Arg(86399);

class SilentPlayer : public CuePlayer
{
public:
    bool play(const QString&) override { return true; }
};

void WindowTick(benchmark::State& state)
{
    SilentPlayer player;
    WindowServices services;
    services.cuePlayer = &player;
    services.timeFormat = TimeFormat(QLocale::c(), QStringLiteral("h:mm:ss"));
    services.connectListeners = connectListeners;
    TZelvanTimer window(services);
    window.SoundsItem->setChecked(true);
    window.StartButtonClick(window.StartButton);
    for (auto _ : state)
        window.TimerTimer(&window);
}
BENCHMARK(WindowTick);

// The heap a running exercise keeps growing, in bytes per million ticks after a warm-up, every
// display and switch on: the window's tick alone, over ten million ticks (116 days; a tenth of
// that in a quick run), and the tick with the repaint it causes on the offscreen screen, over
// 200 000 ticks (20 000).
void TickHeapGrowth(benchmark::State& state)
{
    const bool painted = state.range(0);
    const int ticks = static_cast<int>(state.range(1));
    SilentPlayer player;
    WindowServices services;
    services.cuePlayer = &player;
    services.timeFormat = TimeFormat(QLocale::c(), QStringLiteral("h:mm:ss"));
    services.connectListeners = connectListeners;
    TZelvanTimer window(services);
    // Its folder has no cue files: the box about them is answered at once.
    SetMessageHook([](MessageKind, const QString&, const QString&) {});
    if (painted)
        window.show();
    window.SoundsItem->setChecked(true);
    window.StartButtonClick(window.StartButton);
    const auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            window.TimerTimer(&window);
            if (painted)
                QApplication::processEvents();
        }
    };
    for (auto _ : state) {
        run(20000);
        const size_t before = mallinfo2().uordblks;
        run(ticks);
        state.counters["bytes_per_million_ticks"] =
            (double(mallinfo2().uordblks) - double(before)) * 1e6 / ticks;
    }
    SetMessageHook({});
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool quick = qEnvironmentVariableIntValue("BENCH_QUICK") == 1;
    benchmark::RegisterBenchmark("TickHeapGrowth", TickHeapGrowth)
        ->ArgNames({"painted", "ticks"})
        ->Args({0, quick ? 1'000'000 : 10'000'000})
        ->Args({1, quick ? 20'000 : 200'000})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
