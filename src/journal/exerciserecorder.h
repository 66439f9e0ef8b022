// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>

#include "exercise/values.h"
#include "journal/journalwriter.h"

// Listens to the exercise and adds a line to the journal for each one that ends, however it
// ends. An exercise of less than a second is no exercise. The lines are written off the window's
// thread, so that a slow disk or another program's append never holds the exercise up; when the
// window closes, it waits for them. A line that cannot be written is told once a run, in the
// interface language of that moment: in a box once the handler that ended the exercise has
// returned, or on standard error when the program is closing, since it ends after that.
class ExerciseRecorder : public QObject
{
    Q_OBJECT

public:
    // How long a close waits for the lines still to be written before it gives them up and says
    // so: a writer on a busy disk takes seconds, a program holding the journal may never let go.
    static constexpr int CloseWaitMs = 10'000;
    static constexpr int ReadWaitMs = 1'000;

    ExerciseRecorder(const QString& journalPath, std::function<int()> languageBase,
                     QObject* parent = nullptr);

    void record(const ExerciseSummary& exercise);
    // Begin: the exercise recorded last is no longer the one just ended.
    void started();
    // The exercise recorded last, until the next Begin: the one a note goes to.
    const std::optional<JournalEntry>& noteable() const { return m_last; }
    // Its note, written into its line where that is still the journal's last; told if not.
    void note(const QString& text);
    // Somebody is about to read the journal: the lines still to be written are waited for, a
    // moment at most; any still waiting then go in later.
    void wanted();
    // The window has closed and the program ends: every line is written before it does.
    void closed();

signals:
    // Whether there is an exercise to add a note to, as it changes.
    void noteableChanged(bool noteable);

private:
    void tell();
    QString failure() const;
    void amended(Amending result);

    // The file a line could not be written into: the journal, or the acts' file beside it.
    QString m_failedPath;
    std::function<int()> m_languageBase;
    JournalWriter m_writer;
    std::optional<JournalEntry> m_last;
    // The note being written, the last one as it will be once it is.
    std::optional<JournalEntry> m_noting;
    bool m_failureTold = false;
};
