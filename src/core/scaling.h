// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// Layouts are designed at 96 pixels per inch; on another screen a window scales its design once,
// by the screen's pixels per inch over 96.

inline constexpr int DesignPixelsPerInch = 96;

// A length scaled to `pixelsPerInch`; halves round away from zero.
int scaledLength(int length, int pixelsPerInch);

// A rectangle scaled by its edges rather than by its size, so that controls that touch at 96
// pixels per inch still touch.
QRect scaledRect(const QRect& rect, int pixelsPerInch);
