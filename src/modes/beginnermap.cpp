// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modes/beginnermap.h"

namespace BeginnerMap {

namespace {

// Gauges share one scale: 35 pixels a second plus 3. A gauge with no segment is a 3-pixel sliver.
constexpr int PixelsPerSecond = 35;
constexpr int Sliver = 3;
// The widest fixed gauge, 9 seconds, comes to 35 * 9 + 3 = 318 pixels.
constexpr int width(int seconds)
{
    return PixelsPerSecond * seconds + Sliver;
}

// The three shapes an act can take.
enum class Shape { Short, OneUnit, Units };

// The bounds keep the final unit at 6 seconds or more once a push comes before it: 15 - 9 = 6 in
// OneUnit, and 22 - 16 = 6 in Units.
Shape shapeOf(int P)
{
    if (P <= 14)
        return Shape::Short;
    if (P <= 21)
        return Shape::OneUnit;
    return Shape::Units;
}

} // namespace

int finalUnit(int P)
{
    switch (shapeOf(P)) {
    case Shape::Short:
        return P - 2;
    case Shape::OneUnit:
        return P - 9;
    case Shape::Units:
        break;
    }
    // What is left after the first push at 9 is cut into units of 7. A remainder of 6 stands
    // alone, a smaller one takes a whole unit with it, so the result is 6 to 12: P = 22 gives 6, P
    // = 23 gives 7, P = 28 gives 12.
    const int r = (P - 9) % 7;
    return r == 6 ? r : r + 7;
}

int lastPush(int P)
{
    return P - finalUnit(P);
}

MapLayout layout(int P)
{
    switch (shapeOf(P)) {
    case Shape::Short:
        return {{{width(P), P}, {Sliver, {}}, {Sliver, {}}}};
    case Shape::OneUnit:
        return {{{width(9), 9}, {width(P - 9), P - 9}, {Sliver, {}}}};
    case Shape::Units:
        break;
    }
    // The middle gauge is one unit wide however many units the act has; progress fills it anew for
    // each.
    const int F = finalUnit(P);
    return {{{width(9), 9}, {width(7), 7}, {width(F), F}}};
}

GaugeProgress progress(int c, int P, int gauge2Maximum)
{
    switch (shapeOf(P)) {
    case Shape::Short:
        return {c, {}, {}};
    case Shape::OneUnit:
        return {c, c - 9, {}};
    case Shape::Units:
        break;
    }
    // With P = 30 the last push is 23: second 16 shows the middle gauge at 7, second 17 at 1, and
    // from 23 on it stays full. The third value is negative until then.
    const int L = lastPush(P);
    int middle = gauge2Maximum;
    if (c < L) {
        // Seconds 1 to 9 give 0 or less; a push second of a middle unit shows the unit full.
        middle = (c - 9) % 7;
        if (c > 15 && middle == 0)
            middle = 7;
    }
    return {c, middle, c - L};
}

LampCalls lights(int c, int P)
{
    LampCalls calls;
    const Shape shape = shapeOf(P);
    if (c == 1 || c == 2) {
        calls.add(Lighting::Inhalation);
    } else if (shape == Shape::Short) {
        if (c >= 3 && c <= 13)
            calls.add(Lighting::Exhalation);
    } else if (c >= 3 && c <= 8) {
        calls.add(Lighting::Exhalation);
    } else if (c == 9) {
        calls.add(Lighting::Push);
    } else if (shape == Shape::OneUnit) {
        if (c >= 10 && c <= 20)
            calls.add(Lighting::Exhalation);
    } else if (c <= lastPush(P)) {
        addUnitLighting(calls, (c - 9) % 7);
    } else if (c < P) {
        calls.add(Lighting::Exhalation);
    }
    // Added after the chain, so it is the lighting that stays. With P = 10, second 10 makes two
    // calls, Exhalation and then DrawIn, which is all LampCalls has room for.
    if (c == P)
        calls.add(Lighting::DrawIn);
    return calls;
}

std::optional<Cue> sound(int c, int P)
{
    // The end is tested first for the short shapes because their fixed ranges can reach past P:
    // with P = 10, second 10 would otherwise sound as Exhalation. In Units, P is at least 22 and
    // the last line deals with it.
    const Shape shape = shapeOf(P);
    if (shape != Shape::Units && c >= P)
        return Cue::EndCycle;
    if (c == 1 || c == 2)
        return Cue::Inhalation;
    if (shape == Shape::Short)
        return c >= 3 && c <= 13 ? std::optional(Cue::Exhalation) : std::nullopt;
    if (c >= 3 && c <= 8)
        return Cue::Exhalation;
    if (c == 9)
        return Cue::AirSuck;
    if (shape == Shape::OneUnit)
        return c >= 10 && c <= 20 ? std::optional(Cue::Exhalation) : std::nullopt;
    if (c <= lastPush(P)) {
        // Unlike the lamps, the cue is given on each second of a unit, not only on its first and
        // its push.
        const int t = (c - 9) % 7;
        if (t == 0)
            return Cue::AirSuck;
        return t > 0 ? std::optional(Cue::Exhalation) : std::nullopt;
    }
    return c >= P ? Cue::EndCycle : Cue::Exhalation;
}

} // namespace BeginnerMap
