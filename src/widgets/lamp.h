// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

#include "widgets/backdrop.h"

// One phase lamp of the breathing map: the largest circle that fits its box with its
// 2-pixel outline, centred. The fill colour is the lamp's state (silver when not lit); the
// outline shows whether the lamps are switched on (black) or off (gray). A screen reader is told
// when it lights up or goes out.
class Lamp : public QWidget
{
    Q_OBJECT

public:
    explicit Lamp(QWidget* parent = nullptr);

    QColor fillColor() const { return m_fill; }
    QColor outlineColor() const { return m_outline; }
    // Any colour but the unlit silver.
    bool isLit() const;
    void setFillColor(const QColor& color);
    void setOutlineColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
    Backdrop m_backdrop{this};
};
