// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/lamp.h"

#include <algorithm>

#include <QAccessible>
#include <QPainter>

#include "core/colors.h"

namespace {
// Draws a circle over the parent's face and tells assistive tools when a new fill turns it lit or
// unlit. The setters only schedule a repaint; paintEvent then reads both colours.
constexpr int OutlineWidth = 2;
}

Lamp::Lamp(QWidget* parent) : QWidget(parent), m_fill(Colors::Silver), m_outline(Colors::Black) {}

bool Lamp::isLit() const
{
    return m_fill != QColor(Colors::Silver);
}

void Lamp::setFillColor(const QColor& color)
{
    if (color == m_fill)
        return;
    const bool wasLit = isLit();
    m_fill = color;
    update();
    if (isLit() != wasLit) {
        QAccessible::State changed;
        // The flag says which state flipped, not its new value, which a reader then queries from
        // the accessible interface.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void Lamp::setOutlineColor(const QColor& color)
{
    if (color == m_outline)
        return;
    m_outline = color;
    update();
}

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_backdrop.paint(painter, rect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_outline, OutlineWidth));
    painter.setBrush(m_fill);
    // The pen straddles the path, so the circle's path lies half the outline inside the box.
    const int side = std::min(width(), height()) - OutlineWidth;
    // In a 20 by 10 box the side is 8, so the path starts at (6, 1) and the outline spans the full
    // height.
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    painter.drawEllipse(circle);
}
