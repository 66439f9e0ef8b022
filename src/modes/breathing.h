// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>

// What a breathing mode decides for the map: the gauges' layout for an act, and for one
// second of it the gauges' progress, the lamp calls and the cue. Plain values, no widgets.

// The four ways of lighting the lamps: each lights one lamp and turns the other three silver.
enum class Lighting { Inhalation, Exhalation, Push, DrawIn };

// One gauge's layout: its width always, its maximum only where the mode sets one.
struct GaugeLayout
{
    int width = 0;
    std::optional<int> maximum;

    bool operator==(const GaugeLayout&) const = default;
};

using MapLayout = std::array<GaugeLayout, 3>;

// The progress a second gives each gauge; nothing for a gauge that second leaves alone.
using GaugeProgress = std::array<std::optional<int>, 3>;

// The lamp calls of one second, in the order they are made. A second makes none, one, or
// two (a draw-in lighting after another lighting, which is then what the lamps show).
class LampCalls
{
public:
    void add(Lighting lighting) { m_calls[m_count++] = lighting; }

    const Lighting* begin() const { return m_calls.data(); }
    const Lighting* end() const { return m_calls.data() + m_count; }
    bool empty() const { return m_count == 0; }
    // The lighting the lamps show after this second's calls, if it makes any.
    std::optional<Lighting> last() const
    {
        return empty() ? std::nullopt : std::optional(m_calls[m_count - 1]);
    }

private:
    std::array<Lighting, 2> m_calls{};
    std::size_t m_count = 0;
};

// Within an exhalation unit only its first second and its push second light a lamp. `t` is the
// second's place in the unit, counted from 1 and taken modulo the unit's length (the push
// second gives 0).
inline void addUnitLighting(LampCalls& calls, int t)
{
    if (t == 0)
        calls.add(Lighting::Push);
    else if (t == 1)
        calls.add(Lighting::Exhalation);
}
