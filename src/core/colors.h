// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

// The program's own colours for the lamps, the gauges and History's chart; everything else takes
// the palette.
namespace Colors {
inline constexpr QRgb Silver = qRgb(192, 192, 192);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb Green = qRgb(0, 128, 0);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Gray = qRgb(128, 128, 128);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb White = qRgb(255, 255, 255);
// History's points of the longest RAD a day: apart from the minutes' bars, navy on a light
// desktop and light blue on a dark one, where the chart's face is dark too.
inline constexpr QRgb RadPoint = qRgb(230, 120, 0);
inline constexpr QRgb LightBlue = qRgb(110, 160, 255);
} // namespace Colors
