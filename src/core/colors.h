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
// History's points of the longest RAD a day: apart from the navy minutes, on the chart's light
// face whatever the desktop's palette.
inline constexpr QRgb RadPoint = qRgb(230, 120, 0);
} // namespace Colors
