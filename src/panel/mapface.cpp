/*
 * Chooses the map's palette by comparing the lightness of window and text.
 */
#include "panel/mapface.h"

#include <QStyle>

#include "core/colors.h"

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

MapFace mapFace(const QPalette& window, const QStyle& style)
{
    // A default palette sets no colours itself, so a widget given it inherits them.
    if (!isDark(window))
        return {QPalette(), false};
    const QPalette standard = style.standardPalette();
    return {isDark(standard) ? QPalette(QColor(Colors::Silver)) : standard, true};
}
