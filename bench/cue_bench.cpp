// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a cue costs the tick that plays it: a cue already decoded, a first play (audio opened
// and the file decoded), and the worst files a user can put beside the program, each of which
// must return at once.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include "sound/sdlcueplayer.h"
#include "sound/waveheader.h"

namespace {

const QString goodCue = QStringLiteral(ZELVAN_PROGRAM_DIR "/inhalation.wav");

// A wave file of `frames` frames of silence.
std::string wave(int rate, int channels, int bits, long long frames)
{
    const long long data = frames * channels * bits / 8;
    return waveHeader(rate, channels, bits, static_cast<std::uint32_t>(data)) +
           std::string(static_cast<std::size_t>(data), '\0');
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString file(const char* name, const std::string& bytes)
{
    const QString path = folder().filePath(QString::fromLatin1(name));
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
    return path;
}

void CueCached(benchmark::State& state)
{
    SdlCuePlayer player;
    player.play(goodCue);
    for (auto _ : state)
        benchmark::DoNotOptimize(player.play(goodCue));
}
BENCHMARK(CueCached)->Unit(benchmark::kMicrosecond);

void CueFirstPlay(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            SdlCuePlayer player;
            state.ResumeTiming();
            benchmark::DoNotOptimize(player.play(goodCue));
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(CueFirstPlay)->Unit(benchmark::kMillisecond);

// A bad file met for the first time (`fresh`: touched before every play, as a file replaced
// between two seconds is), or second after second.
void CueBadFile(benchmark::State& state, const QString& path, bool fresh)
{
    SdlCuePlayer player;
    player.play(goodCue); // the device is open, as during an exercise
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(player.play(path));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv); // for the player's rest timer
    const QString fifo = folder().filePath(QStringLiteral("fifo.wav"));
    mkfifo(QFile::encodeName(fifo).constData(), 0644);
    const QString slow = file("1hz.wav", wave(1, 1, 16, 600));
    const QString tenMinutes = file("10min.wav", wave(8000, 1, 8, 8000LL * 600));
    const QString huge = file("64mb.wav", wave(44100, 2, 16, 64LL * 1024 * 1024 / 4));
    const std::pair<const char*, QString> bad[] = {
        {"fifo", fifo}, {"1Hz", slow}, {"10min", tenMinutes}, {"64MB", huge}};
    for (const auto& [name, path] : bad) {
        for (const bool fresh : {true, false}) {
            const std::string title =
                std::string("CueBadFile/") + name + (fresh ? "/first" : "/each_second");
            benchmark::RegisterBenchmark(title.c_str(), CueBadFile, path, fresh)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
