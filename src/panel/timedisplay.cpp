/*
 * Draws a text from cached glyph images, one character after another. setText() marks what has to
 * be repainted and paintEvent() draws it; both start from origin() and step by the same advances,
 * so the marked area fits what is drawn. m_ink is worked out again whenever the text, font or size
 * changes, so that the next setText() can erase the old digits.
 */
#include "panel/timedisplay.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr int Smoothing = 2; // the pixels an antialiased edge may reach past the glyph's box
} // namespace

void TimeDisplay::setText(const QString& text)
{
    if (text == m_text)
        return;
    const QRect before = m_ink;
    m_text = text;
    m_ink = inkRect(m_text);
    // Both areas, since a shorter text leaves old digits behind: from 10:00 to 9:59 the leftmost
    // one has only to be erased.
    update(before | m_ink);
}

QPoint TimeDisplay::origin(const QString& text) const
{
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c);
    const QRect box = contentsRect();
    // QRect::right() is the last column inside, hence the 1: in a box from 0 to 99, a text 60 wide
    // starts at 40 and ends flush.
    return {box.right() + 1 - width, box.top() + metrics.ascent()};
}

QRect TimeDisplay::inkRect(const QString& text) const
{
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    QPoint pen = origin(text);
    QRect ink;
    for (const QChar c : text) {
        ink |= metrics.tightBoundingRect(QString(c)).translated(pen);
        pen.rx() += metrics.horizontalAdvance(c);
    }
    return ink.adjusted(-Smoothing, -Smoothing, Smoothing, Smoothing).intersected(rect());
}

const TimeDisplay::Glyph& TimeDisplay::glyph(QChar c, QRgb colour)
{
    const auto key = qMakePair(c.unicode(), colour);
    if (const auto it = m_glyphs.constFind(key); it != m_glyphs.constEnd())
        return *it;
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(QString(c))
                          .adjusted(-Smoothing, -Smoothing, Smoothing, Smoothing);
    QImage image(ink.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(QColor::fromRgba(colour));
    // Shifts the glyph's box to the image's corner; the offset stored below shifts it back when
    // painted.
    painter.drawText(-ink.left(), -ink.top(), QString(c));
    painter.end();
    // The reference holds only until the hash next changes, so paintEvent() is done with it before
    // asking for another glyph.
    return *m_glyphs.insert(key, {image, ink.topLeft()});
}

void TimeDisplay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_glyphs.clear();
        m_ink = inkRect(m_text);
    }
    QWidget::changeEvent(event);
}

void TimeDisplay::resizeEvent(QResizeEvent* event)
{
    m_ink = inkRect(m_text);
    QWidget::resizeEvent(event);
}

void TimeDisplay::paintEvent(QPaintEvent*)
{
    const QColor colour =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    const QFontMetrics metrics(font());
    QPainter painter(this);
    QPoint pen = origin(m_text);
    for (const QChar c : m_text) {
        const Glyph& shape = glyph(c, colour.rgba());
        painter.drawImage(pen + shape.offset, shape.image);
        pen.rx() += metrics.horizontalAdvance(c);
    }
}
