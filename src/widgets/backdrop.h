// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;
class QStyle;
class QWidget;

// What a widget's parent paints behind it, rendered once and kept. A widget that repaints every
// second over its parent's face paints this copy under itself and is marked opaque, so that the
// parent is not repainted beneath it each time: a group box's frame is drawn from a pixmap
// stretched over the whole box, which the raster painter splits over its thread pool, waking
// two threads every second for a few pixels that never change.
//
// The copy is rendered again when anything it shows may have changed: the widget's place or
// size, the parent's size, palette, style or enabled state, or the screen's pixel ratio.
//
// The widget's first paint on the screen needs no copy: it comes with its parent's, which the
// toolkit paints beneath a widget not yet opaque. The copy is rendered once that frame is out, so
// that the window's first frame draws each box once rather than once more for each widget in it.
class Backdrop
{
public:
    // The widget must paint every pixel of each paint event, this first.
    explicit Backdrop(QWidget* widget);

    // Paints the parent's face over `rect`, in the widget's coordinates, unless the parent has
    // just painted it; marks the widget opaque from then on.
    void paint(QPainter& painter, const QRect& rect);

private:
    struct Key
    {
        QRect geometry;
        QSize parentSize;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        bool enabled = false;
        bool fills = false;
        qreal ratio = 0;
        bool operator==(const Key&) const = default;
    };
    Key keyNow() const;
    // The copy, rendered first if it may be out of date; only for a widget with a parent.
    const QPixmap& copy();

    QWidget* m_widget;
    QPixmap m_copy;
    Key m_key;
};
