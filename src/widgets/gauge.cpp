// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/gauge.h"

#include <algorithm>
#include <climits>

#include <QPainter>

#include "core/exception.h"
#include "core/colors.h"
#include "widgets/gaugemath.h"

Gauge::Gauge(QWidget* parent)
    : QWidget(parent), m_foreColor(Colors::Navy), m_backColor(Colors::White)
{
    // The picture is composed whole and covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::SetMaxValue(int value)
{
    if (value == m_maxValue)
        return;
    if (value < m_minValue)
        throw EInvalidOperation(
            QStringLiteral("Value must be between %1 and %2").arg(m_minValue + 1).arg(INT_MAX));
    m_maxValue = value;
    m_progress = std::min(m_progress, value);
    update();
}

void Gauge::SetProgress(int value)
{
    value = std::clamp(value, m_minValue, m_maxValue);
    if (value == m_progress)
        return;
    const int before = percent();
    m_progress = value;
    if (percent() != before)
        update();
}

void Gauge::SetForeColor(const QColor& color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void Gauge::SetBackColor(const QColor& color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

int Gauge::percent() const
{
    return gaugePercent(m_progress, m_minValue, m_maxValue);
}

QImage Gauge::picture() const
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(QColor(Colors::Black));
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (inner.isEmpty())
        return image;

    QPainter painter(&image);
    painter.fillRect(inner, m_backColor);
    const int p = percent();
    const int fillEnd = gaugeFillEnd(width(), p);
    if (fillEnd > inner.left())
        painter.fillRect(QRect(inner.left(), inner.top(), fillEnd - inner.left(), inner.height()),
                         m_foreColor);

    // Every glyph pixel shows the inverse of what lies beneath it (white XOR c = 255 - c), so
    // the text reads over the filled and the unfilled part alike. Antialiased edges would
    // XOR to stray colours, hence the plain glyphs.
    QFont textFont = font();
    textFont.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(textFont);
    const QString text = QStringLiteral("%1%").arg(p);
    const QFontMetrics metrics(textFont);
    const int x = (width() - 1 - metrics.horizontalAdvance(text)) / 2;
    const int y = (height() - 1 - metrics.height()) / 2;
    painter.setClipRect(inner);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(Colors::White));
    painter.drawText(x, y + metrics.ascent(), text);
    return image;
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}
