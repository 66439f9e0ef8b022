#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>

// A time shown in large digits, right-aligned at the top of its box in the widget's font, greyed
// while disabled, like a label. It repaints only when its text changes, and then only the band
// the old and the new text cover: the digits change every second, and repainting a whole tall
// box each time would cost the toolkit far more than the few glyphs that changed. Each glyph is
// rendered once and kept: the toolkit would draw glyphs this large from their outlines at every
// repaint.
class TimeDisplay : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    const QString& text() const { return m_text; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A glyph rendered in one colour, and where its image stands from the pen's position on the
    // baseline.
    struct Glyph
    {
        QImage image;
        QPoint offset;
    };

    // Where `text` lands when drawn, its glyphs' edges and a pixel or two of smoothing included.
    QRect inkRect(const QString& text) const;
    // The pen's position on the baseline where `text` begins, right-aligned at the top.
    QPoint origin(const QString& text) const;
    const Glyph& glyph(QChar c, QRgb colour);

    QString m_text;
    // Where the text shown lies, kept up to date with the font and the size.
    QRect m_ink;
    // By character and colour; emptied when the font changes.
    QHash<QPair<char16_t, QRgb>, Glyph> m_glyphs;
};
