// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// User, History: the practice journal drawn.
#include "window/timer.h"

#include "core/exception.h"
#include "journal/journalfile.h"
#include "messages/messagebox.h"
#include "programmes/programmeshelf.h"

void TZelvanTimer::HistoryItemClick(QObject*)
{
    // Without a history service the click does nothing, and the journal is not asked for either.
    if (!m_services.showHistory)
        return;
    // Must come before the history is shown: the exercise recorder is connected to this signal and
    // gets its call before the journal is read.
    emit journalWanted();
    try {
        m_services.showHistory(
            {.journalPath = journalPathIn(m_services.settingsFolder),
             .shippedProgrammes = shippedProgrammesFolder(m_services.programFolder),
             .base = languageBase(),
             .pixelsPerInch = m_pixelsPerInch,
             .timeFormat = m_services.timeFormat},
            this);
    } catch (const Exception& e) {
        ShowException(e.messageIn(languageBase()));
    }
}
