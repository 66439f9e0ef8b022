// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/backdrop.h"

#include <QPainter>
#include <QWidget>

Backdrop::Backdrop(QWidget* widget) : m_widget(widget)
{
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

Backdrop::Key Backdrop::keyNow() const
{
    const QWidget* parent = m_widget->parentWidget();
    const QWidget* face = parent ? parent : m_widget;
    return {m_widget->geometry(),
            parent ? parent->size() : QSize(),
            face->palette().cacheKey(),
            face->style(),
            face->isEnabled(),
            face->autoFillBackground(),
            m_widget->devicePixelRatioF()};
}

void Backdrop::paint(QPainter& painter, const QRect& rect)
{
    QWidget* parent = m_widget->parentWidget();
    if (!parent) {
        // A window of its own has no parent to show through: its own background is its face.
        painter.fillRect(rect, m_widget->palette().window());
        return;
    }
    const Key now = keyNow();
    if (m_copy.isNull() || !(now == m_key)) {
        m_key = now;
        m_copy = QPixmap(m_widget->size() * now.ratio);
        m_copy.setDevicePixelRatio(now.ratio);
        m_copy.fill(Qt::transparent);
        // The parent alone, with its background, over the widget's place; not its children.
        parent->render(&m_copy, QPoint(), QRegion(m_widget->geometry()),
                       QWidget::DrawWindowBackground);
    }
    painter.drawPixmap(rect, m_copy, QRectF(rect.topLeft() * now.ratio, rect.size() * now.ratio));
}
