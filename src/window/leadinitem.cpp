// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Setup, Lead-in… and Reminder….
#include "window/timer.h"

#include "leadin/leadindialog.h"

void TZelvanTimer::LeadInItemClick(QObject*)
{
    const std::optional<int> chosen =
        askLeadIn(m_leadInSeconds, languageBase(), m_pixelsPerInch, this);
    // An exercise begun from the panel while the dialog waited is begun as it was.
    if (chosen && !running() && *chosen != m_leadInSeconds) {
        m_leadInSeconds = *chosen;
        practiceChangedByHand();
    }
}

void TZelvanTimer::ReminderItemClick(QObject*)
{
    emit reminderAsked();
}
