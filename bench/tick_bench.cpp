// What one second of an exercise costs: the breathing arithmetic alone, and the window's whole
// tick with gauges, lamps and both displays (offscreen, so painting is left out). Its main runs
// the journal's benchmarks too.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/tagbutton.h"
#include "app/timer.h"
#include "modes/beginnermap.h"
#include "sound/cueplayer.h"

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
    TZelvanTimer window(services);
    window.SoundsItem->setChecked(true);
    window.StartButtonClick(window.StartButton);
    for (auto _ : state)
        window.TimerTimer(&window);
}
BENCHMARK(WindowTick);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
