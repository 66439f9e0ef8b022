// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/mapface.h"

#include <QStyle>

#include "core/colors.h"

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

MapFace mapFace(const QPalette& window, const QStyle& style)
{
    if (!isDark(window))
        return {QPalette(), false};
    const QPalette standard = style.standardPalette();
    // A style whose own palette is dark too gets a white face, on which the unlit silver lamps
    // stand out at least as well as on a light desktop's face; a silver one would leave them as
    // empty rings.
    return {isDark(standard) ? QPalette(QColor(Colors::White)) : standard, true};
}
