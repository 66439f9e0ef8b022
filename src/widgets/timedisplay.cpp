// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/timedisplay.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int Smoothing = 2; // the pixels an antialiased edge may reach past a glyph's outline

int pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// `point` moved to the nearest whole device pixel, so that a glyph's image lands pixel for pixel.
QPointF onDevicePixel(QPointF point, qreal ratio)
{
    return {std::round(point.x() * ratio) / ratio, std::round(point.y() * ratio) / ratio};
}

} // namespace

void TimeDisplay::setText(const QString& text)
{
    if (text == m_text)
        return;
    const QRect before = m_ink;
    m_text = text;
    fit();
    update(before | m_ink);
}

int TimeDisplay::fontIndex(const QRawFont& font)
{
    const auto it = std::find(m_fonts.begin(), m_fonts.end(), font);
    if (it != m_fonts.end())
        return int(it - m_fonts.begin());
    m_fonts.push_back(font);
    return int(m_fonts.size()) - 1;
}

TimeDisplay::Layout TimeDisplay::layOut(const QString& text, const QFont& face)
{
    QTextLayout layout(text, face);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return {};

    const QRect box = contentsRect();
    const QPointF start(box.right() + 1 - line.naturalTextWidth(), box.top());
    Layout result;
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const int index = fontIndex(font);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPointF origin = start + positions[i];
            result.glyphs.push_back({index, glyphs[i], origin});
            ink |= font.boundingRect(glyphs[i]).translated(origin);
        }
    }
    result.ink = ink.toAlignedRect();
    // A glyph's outline may reach a little past its advance, as an M's does on its right, or
    // stop short of it: where the advances are right-aligned but the outlines would be cut off,
    // the text moves by that much into the box.
    int shift = 0;
    if (result.ink.right() > box.right())
        shift = box.right() - result.ink.right();
    if (result.ink.left() + shift < box.left())
        shift = box.left() - result.ink.left();
    if (shift != 0) {
        result.ink.translate(shift, 0);
        for (PlacedGlyph& placed : result.glyphs)
            placed.origin.rx() += shift;
    }
    return result;
}

void TimeDisplay::fit()
{
    m_stale = true;
    if (isVisible())
        layOutIfStale();
}

void TimeDisplay::layOutIfStale()
{
    if (!m_stale)
        return;
    m_stale = false;
    const QRect box = contentsRect();
    const auto fits = [&box](const Layout& layout) {
        return layout.ink.isEmpty() || box.contains(layout.ink);
    };
    m_face = font();
    m_layout = layOut(m_text, m_face);
    if (!fits(m_layout)) {
        // The largest size that fits lies at or above `lo` and below `hi`.
        int lo = 1;
        int hi = pixelSizeOf(m_face);
        QFont face = m_face;
        const auto tryAt = [&](int size) {
            face.setPixelSize(size);
            Layout layout = layOut(m_text, face);
            if (!fits(layout)) {
                hi = size;
                return;
            }
            lo = size;
            m_face = face;
            m_layout = std::move(layout);
        };
        // The seconds go by in one face, so the size found last is tried first.
        if (m_fittedSize > lo && m_fittedSize < hi) {
            tryAt(m_fittedSize);
            if (lo == m_fittedSize && lo + 1 < hi)
                tryAt(lo + 1);
        }
        while (hi - lo > 1)
            tryAt((lo + hi) / 2);
        if (pixelSizeOf(m_face) != lo) {
            // Not even the smallest face fits: that one it is.
            face.setPixelSize(lo);
            m_face = face;
            m_layout = layOut(m_text, m_face);
        }
        m_fittedSize = lo;
    }
    m_ink = m_layout.ink.adjusted(-Smoothing, -Smoothing, Smoothing, Smoothing).intersected(rect());
}

const TimeDisplay::Glyph& TimeDisplay::glyph(const PlacedGlyph& placed, QRgb colour, qreal ratio)
{
    const GlyphKey key{placed.font, placed.index, colour};
    if (const auto it = m_glyphs.constFind(key); it != m_glyphs.constEnd())
        return *it;
    const QRawFont& font = m_fonts[std::size_t(placed.font)];
    const QRectF outline = font.boundingRect(placed.index);
    // Rendered at the device's own pixels: an image of logical pixels stretched by the ratio
    // would be soft next to the toolkit's own text.
    const QRect device = QRectF(outline.topLeft() * ratio, outline.size() * ratio)
                             .toAlignedRect()
                             .adjusted(-Smoothing, -Smoothing, Smoothing, Smoothing);
    QImage image(device.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const QPointF offset = QPointF(device.topLeft()) / ratio;
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({placed.index});
    run.setPositions({QPointF(0, 0)});
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(colour));
    painter.drawGlyphRun(-offset, run);
    painter.end();
    return *m_glyphs.insert(key, {image, offset});
}

void TimeDisplay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        m_glyphs.clear();
        m_fonts.clear();
        m_fittedSize = 0;
        fit();
    }
    QWidget::changeEvent(event);
}

void TimeDisplay::showEvent(QShowEvent* event)
{
    layOutIfStale();
    QWidget::showEvent(event);
}

void TimeDisplay::resizeEvent(QResizeEvent* event)
{
    fit();
    QWidget::resizeEvent(event);
}

void TimeDisplay::paintEvent(QPaintEvent* event)
{
    layOutIfStale();
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_ratio) {
        // Moved to a screen of another pixel ratio: the glyphs are rendered afresh for it.
        m_glyphs.clear();
        m_ratio = ratio;
    }
    const QColor colour =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    QPainter painter(this);
    m_backdrop.paint(painter, event->rect());
    for (const PlacedGlyph& placed : m_layout.glyphs) {
        const Glyph& shape = glyph(placed, colour.rgba(), ratio);
        painter.drawImage(onDevicePixel(placed.origin + shape.offset, ratio), shape.image);
    }
}
