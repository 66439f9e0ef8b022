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
    JournalEntry entry;
    // In the offset of the moment it began, so the line reads as the user's own clock did.
    entry.start = exercise.start.toOffsetFromUtc(exercise.start.offsetFromUtc());
    entry.mode = exercise.mode;
    entry.radSeconds = exercise.radSeconds;
    entry.periodSeconds = exercise.periodSeconds;
    entry.durationSeconds = exercise.durationSeconds;
    entry.acts = exercise.actsCompleted;
    entry.length = exercise.length;
    entry.end = exercise.end;
    // The user's own settings folder may not be there before the first close.
    QDir().mkpath(QFileInfo(m_journalPath).path());
    if (appendToJournal(m_journalPath, entry) || m_failureTold)
        return;
    m_failureTold = true;
    const QString message =
        EFileError(TextOffset::UnableToWrite, m_journalPath).messageIn(m_languageBase());
    if (exercise.end == ExerciseEnd::Close)
        ShowException(message);
    else
        ShowAfterwards([message] { ShowException(message); });
}
