// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QString>
#include <QWidget>

#include "widgets/backdrop.h"

// A time shown in large digits, right-aligned at the top of its box in the widget's font, greyed
// while disabled, like a label. A text that would not fit the box in that font, as a 12-hour
// time with its AM/PM does in a box made for "0:00:00", is drawn in the largest smaller face
// that fits: the box keeps its size and place, and nothing is cut off.
//
// It repaints only when its text changes, and then only the band the old and the new text
// cover: the digits change every second, and repainting a whole tall box each time would cost
// the toolkit far more than the few glyphs that changed. Each glyph is rendered once, at the
// screen's pixel ratio, and kept: the toolkit would draw glyphs this large from their outlines
// at every repaint. The text is shaped and ordered by the toolkit's own text layout, so right-
// to-left and non-Latin times read as they do everywhere else.
class TimeDisplay : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // The face the text is drawn in: the widget's font, or a smaller one where that does not fit.
    const QFont& face()
    {
        layOutIfStale();
        return m_face;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One glyph of the text where the layout puts it: `origin` on the baseline, in the widget.
    struct PlacedGlyph
    {
        int font; // in m_fonts
        quint32 index;
        QPointF origin;
    };
    struct Layout
    {
        std::vector<PlacedGlyph> glyphs;
        // The glyphs' outlines, whole pixels around them.
        QRect ink;
    };
    // A glyph rendered in one colour, and where its image stands from its origin.
    struct Glyph
    {
        QImage image;
        QPointF offset;
    };
    struct GlyphKey
    {
        int font;
        quint32 index;
        QRgb colour;
        bool operator==(const GlyphKey&) const = default;
    };
    friend size_t qHash(const GlyphKey& key, size_t seed)
    {
        return qHashMulti(seed, key.font, key.index, key.colour);
    }

    Layout layOut(const QString& text, const QFont& face);
    // Lays out m_text in the largest face up to the widget's font whose ink lies in the box: at
    // once where it is shown, else once it is (the text, the font and the size a window is made
    // with are then laid out once, not each in turn).
    void fit();
    void layOutIfStale();
    const Glyph& glyph(const PlacedGlyph& placed, QRgb colour, qreal ratio);
    int fontIndex(const QRawFont& font);

    QString m_text;
    QFont m_face;
    Layout m_layout;
    // Where the text shown lies, a pixel or two of smoothing included.
    QRect m_ink;
    std::vector<QRawFont> m_fonts;
    QHash<GlyphKey, Glyph> m_glyphs;
    // The pixel ratio the kept glyphs were rendered at.
    qreal m_ratio = 0;
    Backdrop m_backdrop{this};
    // The size the text last had to be shrunk to; 0 before it ever was.
    int m_fittedSize = 0;
    // The text, the font or the size changed while hidden: m_layout is not yet theirs.
    bool m_stale = true;
};
