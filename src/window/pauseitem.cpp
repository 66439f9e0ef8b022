// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise, Pause and Go on.
#include "window/timer.h"

#include <QAction>

void TZelvanTimer::PauseItemClick(QObject*)
{
    if (m_exercise->paused())
        m_exercise->goOn();
    else
        m_exercise->pause();
}
