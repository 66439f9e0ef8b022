// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scaling.h"

#include <cmath>

// Scales design lengths in floating point and rounds them to whole pixels, a rectangle edge by
// edge.
int scaledLength(int length, int pixelsPerInch)
{
    return static_cast<int>(
        std::lround(length * static_cast<double>(pixelsPerInch) / DesignPixelsPerInch));
}

QRect scaledRect(const QRect& rect, int pixelsPerInch)
{
    const int left = scaledLength(rect.x(), pixelsPerInch);
    const int top = scaledLength(rect.y(), pixelsPerInch);
    // At 144 pixels per inch, x 1 and width 1 give edges 2 and 3, not a width of 2.
    const int right = scaledLength(rect.x() + rect.width(), pixelsPerInch);
    const int bottom = scaledLength(rect.y() + rect.height(), pixelsPerInch);
    return QRect(left, top, right - left, bottom - top);
}
