// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalwriter.h"

#include <QDir>
#include <QFileInfo>

#include "journal/actsformat.h"
#include "journal/journalfile.h"

// Runs every write as a task on a pool of one thread, so tasks run in the order they were queued,
// and reports back through queued calls that emit on this object's own thread. The atomic
// m_givenUp is handed to each write, and raising it is how the destructor and finish() cut the
// waiting short.
JournalWriter::JournalWriter(const QString& path, QObject* parent) : QObject(parent), m_path(path)
{
    m_pool.setMaxThreadCount(1);
}

JournalWriter::~JournalWriter()
{
    // Raised before the wait, or the wait could last as long as the writes do. The tasks use
    // `this`, so all must end first.
    m_givenUp = true;
    m_pool.waitForDone();
}

void JournalWriter::add(const JournalEntry& entry, const std::vector<ActHeart>& acts)
{
    m_pool.start([this, entry, acts] {
        // The user's own settings folder may not be there before the first close.
        QDir().mkpath(QFileInfo(m_path).path());
        const QString actsPath = actsPathBeside(m_path);
        QString failedPath;
        // Acts are tried only once the exercise's own line is in.
        if (!appendToJournal(m_path, entry, &m_givenUp))
            failedPath = m_path;
        else if (!acts.empty() &&
                 !appendLines(actsPath, ActsHeader, actsLines(entry.start, acts), &m_givenUp))
            failedPath = actsPath;
        if (failedPath.isEmpty())
            return;
        // Set on the worker thread itself, so finish() sees it even if the queued signal has not
        // been delivered.
        m_anyFailed = true;
        QMetaObject::invokeMethod(
            this, [this, failedPath] { emit failed(failedPath); }, Qt::QueuedConnection);
    });
}

void JournalWriter::amend(const JournalEntry& entry, const JournalEntry& amended)
{
    m_pool.start([this, entry, amended] {
        const Amending result = amendLastLine(m_path, entry, amended, &m_givenUp);
        QMetaObject::invokeMethod(
            this, [this, result] { emit amendedAs(result); }, Qt::QueuedConnection);
    });
}

bool JournalWriter::written(QDeadlineTimer deadline)
{
    return m_pool.waitForDone(int(deadline.remainingTime()));
}

bool JournalWriter::finish(QDeadlineTimer deadline)
{
    if (!written(deadline)) {
        m_givenUp = true;
        m_pool.waitForDone();
        // Lowered again so that lines added later are still written.
        m_givenUp = false;
    }
    return !m_anyFailed;
}
