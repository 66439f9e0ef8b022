// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/exerciserecorder.h"

#include <cstdio>

#include <QDeadlineTimer>

#include "core/exception.h"
#include "messages/messagebox.h"
#include "texts/texttable.h"

ExerciseRecorder::ExerciseRecorder(const QString& journalPath, std::function<int()> languageBase,
                                   QObject* parent)
    : QObject(parent), m_failedPath(journalPath), m_languageBase(std::move(languageBase)),
      m_writer(journalPath, this)
{
    connect(&m_writer, &JournalWriter::failed, this, [this](const QString& path) {
        m_failedPath = path;
        tell();
    });
}

void ExerciseRecorder::record(const ExerciseSummary& exercise)
{
    if (exercise.durationSeconds >= 1)
        m_writer.add(JournalEntry::of(exercise), exercise.heartActs);
}

void ExerciseRecorder::wanted()
{
    m_writer.written(QDeadlineTimer(ReadWaitMs));
}

void ExerciseRecorder::closed()
{
    // The window is gone and the program ends after this, at a logout with nobody to answer a
    // box: a line given up is said where the session's log keeps it.
    if (!m_writer.finish(QDeadlineTimer(CloseWaitMs)) && !m_failureTold) {
        m_failureTold = true;
        std::fprintf(stderr, "%s: %s\n", qPrintable(ApplicationTitle), qPrintable(failure()));
    }
}

void ExerciseRecorder::tell()
{
    if (m_failureTold)
        return;
    m_failureTold = true;
    ShowAfterwards([message = failure()] { ShowException(message); });
}

QString ExerciseRecorder::failure() const
{
    return EFileError(TextOffset::UnableToWrite, m_failedPath).messageIn(m_languageBase());
}
