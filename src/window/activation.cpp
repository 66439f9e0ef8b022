// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window does when it becomes active, and when it is asked to from the panel.
#include "window/timer.h"

#include <QAction>

#include "messages/messagebox.h"
#include "sound/cuecheck.h"

bool TZelvanTimer::FormActivate(QObject*)
{
    if (cueFilesPresent(m_services.programFolder))
        return false;
    ShowMessage(MessageKind::Warning, QStringLiteral("Отсутствуют звуковые файлы."));
    SoundsItem->setChecked(false);
    return true;
}

void TZelvanTimer::showFromPanel(bool orHidden)
{
    if (orHidden && isVisible() && isActiveWindow() && !isMinimized()) {
        hide();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
