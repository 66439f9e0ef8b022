#pragma once

#include <QString>
#include <QWidget>

// A time shown in large digits, right-aligned at the top of its box in the widget's font, greyed
// while disabled, like a label. It repaints only when its text changes, and then only the band
// the old and the new text cover: the digits change every second, and repainting a whole tall
// box each time would cost the toolkit far more than the few glyphs that changed.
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
    // Where `text` lands when drawn, its glyphs' edges and a pixel or two of smoothing included.
    QRect inkRect(const QString& text) const;

    QString m_text;
    // Where the text shown lies, kept up to date with the font and the size.
    QRect m_ink;
};
