// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/backdrop.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

Backdrop::Backdrop(QWidget* widget) : m_widget(widget) {}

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
    if (!m_widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
        m_widget->setAttribute(Qt::WA_OpaquePaintEvent);
        // Painted in its place in the window, it has its parent painted beneath; rendered alone,
        // as into a picture of it, it has not.
        const QPointF inWindow =
            QPointF(m_widget->mapTo(m_widget->window(), QPoint())) * m_widget->devicePixelRatioF();
        if (painter.deviceTransform().map(QPointF()) == inWindow) {
            // Rendered once the frame is out, for the next paint.
            QTimer::singleShot(0, m_widget, [this] {
                if (m_widget->parentWidget())
                    copy();
            });
            return;
        }
    }
    const QPixmap& face = copy();
    const qreal ratio = face.devicePixelRatio();
    painter.drawPixmap(rect, face, QRectF(rect.topLeft() * ratio, rect.size() * ratio));
}

const QPixmap& Backdrop::copy()
{
    const Key now = keyNow();
    if (m_copy.isNull() || !(now == m_key)) {
        m_key = now;
        m_copy = QPixmap(m_widget->size() * now.ratio);
        m_copy.setDevicePixelRatio(now.ratio);
        m_copy.fill(Qt::transparent);
        // The parent alone, with its background, over the widget's place; not its children.
        m_widget->parentWidget()->render(&m_copy, QPoint(), QRegion(m_widget->geometry()),
                                         QWidget::DrawWindowBackground);
    }
    return m_copy;
}
