// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/exerciserecorder.h"

#include <QDeadlineTimer>

#include "core/exception.h"
#include "messages/messagebox.h"
#include "texts/texttable.h"

ExerciseRecorder::ExerciseRecorder(const QString& journalPath, std::function<int()> languageBase,
                                   QObject* parent)
    : QObject(parent), m_journalPath(journalPath), m_languageBase(std::move(languageBase)),
      m_writer(journalPath, this)
{
    connect(&m_writer, &JournalWriter::failed, this, [this] { tell(false); });
}

void ExerciseRecorder::record(const ExerciseSummary& exercise)
{
    if (exercise.durationSeconds >= 1)
        m_writer.add(JournalEntry::of(exercise));
}

void ExerciseRecorder::wanted()
{
    m_writer.written(QDeadlineTimer(ReadWaitMs));
}

void ExerciseRecorder::closed()
{
    if (!m_writer.finish(QDeadlineTimer(CloseWaitMs)))
        tell(true);
}

void ExerciseRecorder::tell(bool now)
{
    if (m_failureTold)
        return;
    m_failureTold = true;
    const QString message =
        EFileError(TextOffset::UnableToWrite, m_journalPath).messageIn(m_languageBase());
    if (now)
        ShowException(message);
    else
        ShowAfterwards([message] { ShowException(message); });
}
