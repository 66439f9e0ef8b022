// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Setup, Session length…: how long the sessions to come last.
#include "window/timer.h"

#include "session/sessiondialog.h"

void TZelvanTimer::SessionItemClick(QObject*)
{
    const auto length = askSessionLength(m_sessionLength, languageBase(), m_pixelsPerInch, this);
    // An exercise begun from the panel while the dialog waited is breathed as it began.
    if (length && !running()) {
        setSessionLength(*length);
        practiceChangedByHand();
    }
}

void TZelvanTimer::setSessionLength(const SessionLength& length)
{
    m_sessionLength = length;
    emit sessionLengthChanged(m_sessionLength);
}
