// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

#include "journal/journalentry.h"

// Every exercise read, newest first, as the rows of History's list. Only the rows in view are
// ever written out, so that a journal of a lifetime scrolls as lightly as one of a week.
class ExerciseList : public QAbstractTableModel
{
public:
    // A cell's text: `column` of `entry`.
    using CellText = std::function<QString(const JournalEntry& entry, int column)>;
    // What is said of a row as a whole, in its tooltip, its text then greyed; empty for nothing.
    using RowNote = std::function<QString(const JournalEntry& entry)>;

    // `entries` outlives the list; `headers` name its columns.
    ExerciseList(const std::vector<JournalEntry>& entries, QStringList headers, CellText cellText,
                 RowNote rowNote, QObject* parent);

    const JournalEntry& entryAt(int row) const;
    // The row's note may have changed.
    void rowChanged(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<JournalEntry>& m_entries;
    // Indices into m_entries, newest first.
    std::vector<std::size_t> m_order;
    QStringList m_headers;
    CellText m_cellText;
    RowNote m_rowNote;
};
