// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/xlibbacklog.h"

#include <QEvent>
#include <QGuiApplication>

#include <X11/Xlib.h>

XlibBacklog::XlibBacklog(QObject* window) : QObject(window)
{
    window->installEventFilter(this);
}

bool XlibBacklog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange && ++m_captions == CaptionsPerWait) {
        m_captions = 0;
        // Null on Wayland, offscreen, or where Qt's X11 support has no Xlib connection.
        if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            if (Display* display = x11->display())
                XSync(display, False);
    }
    return QObject::eventFilter(watched, event);
}
