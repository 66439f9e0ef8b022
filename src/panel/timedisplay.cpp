#include "panel/timedisplay.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace {
constexpr int Smoothing = 2; // the pixels an antialiased edge may reach past the glyph's box
constexpr Qt::Alignment Placement = Qt::AlignRight | Qt::AlignTop;
} // namespace

void TimeDisplay::setText(const QString& text)
{
    if (text == m_text)
        return;
    const QRect before = m_ink;
    m_text = text;
    m_ink = inkRect(m_text);
    update(before | m_ink);
}

QRect TimeDisplay::inkRect(const QString& text) const
{
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    const QRect box = contentsRect();
    const int left = box.right() + 1 - metrics.horizontalAdvance(text);
    const int baseline = box.top() + metrics.ascent();
    return metrics.tightBoundingRect(text)
        .translated(left, baseline)
        .adjusted(-Smoothing, -Smoothing, Smoothing, Smoothing)
        .intersected(rect());
}

void TimeDisplay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_ink = inkRect(m_text);
    QWidget::changeEvent(event);
}

void TimeDisplay::resizeEvent(QResizeEvent* event)
{
    m_ink = inkRect(m_text);
    QWidget::resizeEvent(event);
}

void TimeDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Placement, palette(), isEnabled(), m_text,
                          foregroundRole());
}
