// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

class QStyle;

// The face the breathing map is painted on. Its colours, a navy lamp and fill, a green lamp,
// black outlines and frames, were chosen for a light face: on a dark one the navy lamp and
// every outline would vanish into the panel, and the unlit silver lamps would outshine a lit
// one. So where the desktop's palette is dark, the map keeps the style's own light face, and
// only the rest of the window follows the desktop.

// Whether `palette` writes light text on a dark window.
bool isDark(const QPalette& palette);

// The palette the map is painted in on a window of palette `window`, and whether the map must
// fill its own background to show it: `window` itself on a light desktop; the style's
// standard palette, or a plain white one if even that is dark, on a dark desktop.
struct MapFace
{
    QPalette palette;
    bool ownBackground = false;
};
MapFace mapFace(const QPalette& window, const QStyle& style);
