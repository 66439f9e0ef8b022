// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A horizontal gauge of the breathing map: a bar that fills from the left inside a one-pixel
// black frame, with the shown percentage drawn over it in inverted colours.
//
// Progress is always kept within MinValue..MaxValue: callers hand it values outside the range
// on purpose and rely on the clamp. The gauge repaints only when what it shows changes (the
// percentage, a colour, the maximum or its size), so setting the same progress every second
// costs nothing. It holds no knowledge of what it maps.
class Gauge : public QWidget
{
    Q_OBJECT

public:
    explicit Gauge(QWidget* parent = nullptr);

    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    int Progress() const { return m_progress; }
    QColor ForeColor() const { return m_foreColor; }
    QColor BackColor() const { return m_backColor; }

    // Refuses a maximum below MinValue with EInvalidOperation and leaves the gauge unchanged.
    void SetMaxValue(int value);
    void SetProgress(int value);
    void SetForeColor(const QColor& color);
    void SetBackColor(const QColor& color);

    // The percentage shown.
    int percent() const;
    // The gauge's whole picture at its current size.
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_minValue = 0;
    int m_maxValue = 6;
    int m_progress = 2;
    QColor m_foreColor;
    QColor m_backColor;
};
