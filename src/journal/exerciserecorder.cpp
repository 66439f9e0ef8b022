/*
 * Appends each finished exercise to the journal file and reports the first failed write, at once
 * or deferred according to how the exercise ended.
 */
#include "journal/exerciserecorder.h"

#include <QDir>
#include <QFileInfo>

#include "core/exception.h"
#include "journal/journalfile.h"
#include "messages/messagebox.h"
#include "texts/texttable.h"

ExerciseRecorder::ExerciseRecorder(const QString& journalPath, std::function<int()> languageBase,
                                   QObject* parent)
    : QObject(parent), m_journalPath(journalPath), m_languageBase(std::move(languageBase))
{}

void ExerciseRecorder::record(const ExerciseSummary& exercise)
{
    if (exercise.durationSeconds < 1)
        return;
    // The user's own settings folder may not be there before the first close.
    QDir().mkpath(QFileInfo(m_journalPath).path());
    // The append stands first in the condition, so later exercises are still written, or tried,
    // after a failure has been told; only the message is held back.
    if (appendToJournal(m_journalPath, JournalEntry::of(exercise)) || m_failureTold)
        return;
    m_failureTold = true;
    const QString message =
        EFileError(TextOffset::UnableToWrite, m_journalPath).messageIn(m_languageBase());
    if (exercise.end == ExerciseEnd::Close)
        ShowException(message);
    else
        ShowAfterwards([message] { ShowException(message); });
}
