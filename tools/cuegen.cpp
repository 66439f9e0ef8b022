// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the four cue files of a respiratory act, and the closing cue of a session, into the
// folder given as the only argument: standard 16-bit PCM mono wave files, each under a second.
// A user with closed eyes must tell them apart and hear them every second for an hour, so they
// are soft, short and each has its own gesture: inhalation rises, exhalation falls, the push is
// a quick double tap, the draw-in at the end of the act a bell that rings out, and the end of
// the session two lower bells, falling, that the act's bell never sounds like.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "sound/cue.h"
#include "sound/waveheader.h"

namespace {

constexpr int SampleRate = 44100;
constexpr double Peak = 0.35; // of full scale: clear, never harsh

using Samples = std::vector<double>;

// A raised-cosine fade in and out, so that no cue starts or ends with a click.
double fade(double t, double length, double in, double out)
{
    if (t < in)
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / in);
    if (t > length - out)
        return 0.5 - 0.5 * std::cos(std::numbers::pi * (length - t) / out);
    return 1.0;
}

// A soft tone gliding from one pitch to another, with a touch of its octave for warmth.
Samples glide(double from, double to, double length)
{
    Samples out(static_cast<std::size_t>(length * SampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double f = from * std::pow(to / from, t / length);
        phase += 2 * std::numbers::pi * f / SampleRate;
        out[i] = (std::sin(phase) + 0.2 * std::sin(2 * phase)) / 1.2 * fade(t, length, 0.04, 0.18);
    }
    return out;
}

// Struck partials ringing out: frequency and relative level of each, one decay time.
Samples strike(const std::vector<std::pair<double, double>>& partials, double decay, double length)
{
    double total = 0;
    for (const auto& [f, level] : partials)
        total += level;
    Samples out(static_cast<std::size_t>(length * SampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double v = 0;
        for (const auto& [f, level] : partials)
            v += level * std::sin(2 * std::numbers::pi * f * t);
        out[i] = v / total * std::exp(-t / decay) * fade(t, length, 0.005, 0.05);
    }
    return out;
}

Samples doubleTap()
{
    const Samples tap = strike({{880, 1.0}, {1760, 0.3}}, 0.03, 0.11);
    Samples out = tap;
    out.resize(out.size() + static_cast<std::size_t>(0.05 * SampleRate), 0.0);
    out.insert(out.end(), tap.begin(), tap.end());
    return out;
}

Samples synthesise(Cue cue)
{
    switch (cue) {
    case Cue::Inhalation:
        return glide(392, 587, 0.45);
    case Cue::Exhalation:
        return glide(523, 349, 0.45);
    case Cue::AirSuck:
        return doubleTap();
    case Cue::EndCycle:
        return strike({{659, 1.0}, {988, 0.5}, {1319, 0.25}}, 0.22, 0.9);
    }
    return {};
}

// A soft, falling two-tone bell: a fifth, then its lower note, each ringing out.
Samples finish()
{
    Samples out = strike({{784, 1.0}, {1568, 0.2}}, 0.25, 0.9);
    const Samples low = strike({{523, 1.0}, {1046, 0.2}}, 0.3, 0.55);
    const std::size_t at = static_cast<std::size_t>(0.35 * SampleRate);
    for (std::size_t i = 0; i < low.size() && at + i < out.size(); ++i)
        out[at + i] = 0.6 * out[at + i] + 0.6 * low[i];
    return out;
}

bool writeWave(const std::filesystem::path& path, const Samples& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << waveHeader(SampleRate, 1, 16, dataBytes); // mono
    for (double v : samples) {
        const auto sample = static_cast<std::uint16_t>(std::lround(v * Peak * 32767));
        out.put(static_cast<char>(sample & 0xFF));
        out.put(static_cast<char>(sample >> 8));
    }
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto write = [&folder](std::string_view name, const Samples& samples) {
        const std::filesystem::path path = folder / std::string(name);
        if (writeWave(path, samples))
            return true;
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    };
    for (Cue cue : AllCues)
        if (!write(cueFileName(cue), synthesise(cue)))
            return 1;
    return write(FinishCueFileName, finish()) ? 0 : 1;
}
