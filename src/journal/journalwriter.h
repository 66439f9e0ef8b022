// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <vector>

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "journal/journalentry.h"
#include "journal/journalfile.h"

// Adds lines to the journal off the window's thread, one after another in the order given. A
// line waits for another program's append for as long as that takes (a writer on a busy disk
// holds the journal for seconds), and the window goes on meanwhile; no line is given up while
// the program runs.
class JournalWriter : public QObject
{
    Q_OBJECT

public:
    explicit JournalWriter(const QString& path, QObject* parent = nullptr);
    const QString& path() const { return m_path; }
    // Gives up whatever still waits, and waits for the line being written.
    ~JournalWriter() override;

    // Returns at once; `failed` tells later if the line could not be written. The acts of the
    // exercise, where a strap told them, go into the acts' file beside the journal after it.
    void add(const JournalEntry& entry, const std::vector<ActHeart>& acts = {});
    // After the lines added before it: the last line, where it is still `entry`'s, becomes
    // `amended`'s (amendLastLine). Returns at once; `amendedAs` tells how it went.
    void amend(const JournalEntry& entry, const JournalEntry& amended);
    // Waits until every line added so far is in the journal or has failed, or until `deadline`;
    // false when some are still waiting then, which go on waiting.
    bool written(QDeadlineTimer deadline);
    // The same, but the lines still waiting at `deadline` are given up: the program ends. False
    // when any line of this run was not written.
    bool finish(QDeadlineTimer deadline);

signals:
    // A line could not be written into the file at `path`; that file is as it was before it.
    // Told on the writer's own thread, the window's.
    void failed(const QString& path);
    void amendedAs(Amending result);

private:
    QString m_path;
    std::atomic<bool> m_givenUp = false;
    std::atomic<bool> m_anyFailed = false;
    // One thread, so that the lines go in in the order the exercises ended.
    QThreadPool m_pool;
};
