// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The style the program's windows are drawn in: the one the toolkit chose, but for the pictures
// of a menu bar's button for what does not fit, which are read only once that button shows.
// Every menu bar asks for them as it is made, and the first picture read from the toolkit's own
// files loads all of its image readers: a millisecond of the start, for a button a window wide
// enough never shows.
class WindowStyle : public QProxyStyle
{
public:
    // Takes `style` over; made the application's style, it stands in for it.
    explicit WindowStyle(QStyle* style);

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override;
};
