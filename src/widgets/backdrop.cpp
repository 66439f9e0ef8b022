// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/backdrop.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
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

bool Backdrop::keepPainted(QPainter& painter)
{
    QBackingStore* store = m_widget->window()->backingStore();
    QPaintEngine* engine = painter.paintEngine();
    if (!store || !engine || engine->paintDevice() != store->paintDevice() ||
        store->paintDevice()->devType() != QInternal::Image)
        return false;
    const auto* window = static_cast<const QImage*>(store->paintDevice());
    const QRect place = painter.deviceTransform().mapRect(QRectF(m_widget->rect())).toAlignedRect();
    if (!window->rect().contains(place) || !engine->systemClip().contains(place))
        return false;
    m_copy = QPixmap::fromImage(window->copy(place));
    m_copy.setDevicePixelRatio(window->devicePixelRatio());
    return true;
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
    if (m_copy.isNull() && !m_widget->testAttribute(Qt::WA_OpaquePaintEvent) &&
        keepPainted(painter)) {
        m_key = now;
        m_widget->setAttribute(Qt::WA_OpaquePaintEvent);
        return;
    }
    m_widget->setAttribute(Qt::WA_OpaquePaintEvent);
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
