// The practice journal: a line for each exercise as it ends, and the History window.
#include "app/timer.h"

#include <QAction>
#include <QDir>

#include "app/messagebox.h"
#include "app/tagbutton.h"
#include "core/exception.h"
#include "journal/journalfile.h"

QString TZelvanTimer::journalPath() const
{
    return QDir(settingsFolder()).filePath(JournalFileName);
}

QString TZelvanTimer::logExercise()
{
    if (m_elapsedSeconds < 1)
        return {};
    JournalEntry entry;
    // In the offset of the moment it began, so the line reads as the user's own clock did.
    entry.start = m_exerciseStart.toOffsetFromUtc(m_exerciseStart.offsetFromUtc());
    entry.mode = ProfiItem->isChecked() ? PracticeMode::Experienced : PracticeMode::Beginner;
    entry.radSeconds = PDASeconds;
    entry.periodSeconds = ExhalationSeconds;
    entry.durationSeconds = m_elapsedSeconds;
    entry.acts = m_actsCompleted;
    // The user's own settings folder may not be there before the first close.
    QDir().mkpath(settingsFolder());
    const QString path = journalPath();
    if (appendToJournal(path, entry) || m_journalFailureReported)
        return {};
    m_journalFailureReported = true;
    return unableToWrite(path);
}

void TZelvanTimer::HistoryItemClick(QObject*)
{
    if (!m_services.showHistory)
        return;
    try {
        m_services.showHistory(journalPath(), languageBase(), m_pixelsPerInch);
    } catch (const Exception& e) {
        ShowException(e.message());
    }
}
