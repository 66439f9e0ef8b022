// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include <QAccessible>

#include "app/windowstyle.h"
#include "core/exception.h"
#include "messages/messagebox.h"
#include "widgets/panelaccessible.h"
#include "window/controlaccessible.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Only the name: a display name would be appended to every window caption.
    setApplicationName(ApplicationTitle);
    // The desktop entry the window belongs to: on Wayland its app id, by which a dock shows the
    // entry's name and icon; X11 matches the window's class with the entry's StartupWMClass.
    setDesktopFileName(QStringLiteral(ZELVAN_APP_ID));
    setStyle(new WindowStyle(style()));
    QAccessible::installFactory(panelAccessible);
    QAccessible::installFactory(controlAccessible);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& e) {
        ShowException(e.message());
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
