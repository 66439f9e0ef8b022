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
        // A line never written takes no note.
        if (path == m_writer.path() && m_last) {
            m_last.reset();
            emit noteableChanged(false);
        }
        tell();
    });
    connect(&m_writer, &JournalWriter::amendedAs, this, &ExerciseRecorder::amended);
}

void ExerciseRecorder::record(const ExerciseSummary& exercise)
{
    if (exercise.durationSeconds < 1)
        return;
    m_last = JournalEntry::of(exercise);
    m_writer.add(*m_last, exercise.heartActs);
    emit noteableChanged(true);
}

void ExerciseRecorder::started()
{
    if (!m_last)
        return;
    m_last.reset();
    emit noteableChanged(false);
}

void ExerciseRecorder::note(const QString& text)
{
    // One note at a time: the line it goes to is the one the note before left.
    if (!m_last || m_noting)
        return;
    m_noting = m_last;
    m_noting->note = text;
    m_writer.amend(*m_last, *m_noting);
}

void ExerciseRecorder::amended(Amending result)
{
    const JournalEntry noted = *std::exchange(m_noting, std::nullopt);
    using namespace TextOffset;
    switch (result) {
    case Amending::Done:
        // A Begin since leaves nothing to note again, but the note is in.
        if (m_last && m_last->start == noted.start)
            m_last = noted;
        return;
    case Amending::NotLast:
        ShowAfterwards([message = LoadText(m_languageBase() + NoteJournalChanged)] {
            ShowMessage(MessageKind::Error, message);
        });
        return;
    case Amending::Failed:
        ShowAfterwards(
            [message = EFileError(UnableToWrite, m_writer.path()).messageIn(m_languageBase())] {
                ShowException(message);
            });
        return;
    }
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
