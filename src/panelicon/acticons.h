// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <utility>

#include <QIcon>
#include <QRgb>

// The panel icon's pictures of an act, each made once and shown again in the acts that follow.
// The ring goes round in at most ActSteps steps, less than a pixel each at 22 pixels: a longer
// act changes its picture, and so has the panel read it, less often than once a second, and keeps
// no more pictures, whatever its length.
class ActIcons
{
public:
    static constexpr int ActSteps = 60;

    // The step of the ring that second `cycleSecond` (0 to `radSeconds`) of an act shows, out of
    // steps(radSeconds).
    static int step(int cycleSecond, int radSeconds);
    static int steps(int radSeconds);

    // The icon of that second in a phase of lamp colour `color`, drawn for screens of pixel ratio
    // `ratio`; the same icon for every second that shows the same picture.
    const QIcon& icon(QRgb color, int cycleSecond, int radSeconds, double ratio);

private:
    // The pictures kept are of one RAD and one pixel ratio, by step and colour.
    int m_radSeconds = 0;
    double m_ratio = 0;
    std::map<std::pair<int, QRgb>, QIcon> m_icons;
};
