// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowstyle.h"

#include <QPointer>

#include "widgets/lazyicon.h"

WindowStyle::WindowStyle(QStyle* style) : QProxyStyle(style) {}

QIcon WindowStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                const QWidget* widget) const
{
    if (picture != SP_ToolBarHorizontalExtensionButton &&
        picture != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(picture, option, widget);
    // The option and the widget may be gone by the time it shows; these pictures follow only
    // the application's direction of writing.
    return lazyIcon([style = QPointer<QStyle>(baseStyle()), picture] {
        return style ? style->standardIcon(picture) : QIcon();
    });
}
