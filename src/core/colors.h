#pragma once

#include <QRgb>

// The program's own colours for the lamps and the gauges; everything else takes the palette.
namespace Colors {
inline constexpr QRgb Silver = qRgb(192, 192, 192);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb Green = qRgb(0, 128, 0);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Gray = qRgb(128, 128, 128);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb White = qRgb(255, 255, 255);
} // namespace Colors
