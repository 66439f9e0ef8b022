// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/exerciselist.h"

#include <QGuiApplication>
#include <QPalette>

#include "journal/practicedays.h"

namespace {
// The cells of these columns hold numbers and durations; the others, words.
constexpr int FirstNumberColumn = 3;
// Both bounds are included: in History's list, column 3 is the RAD and column 7 the session
// length. A column put in before or among them moves these numbers.
constexpr int LastNumberColumn = 7;
} // namespace

// The order is worked out once, here, as indices into the caller's vector, which is not copied.
// Entries added, removed or moved there afterwards would leave the indices pointing at the wrong
// exercises.
ExerciseList::ExerciseList(const std::vector<JournalEntry>& entries, QStringList headers,
                           CellText cellText, RowNote rowNote, QObject* parent)
    : QAbstractTableModel(parent), m_entries(entries), m_order(newestFirst(entries)),
      m_headers(std::move(headers)), m_cellText(std::move(cellText)), m_rowNote(std::move(rowNote))
{}

// With an order of 2, 0, 1, row 0 is the third entry read. The row is not checked, so it must be
// one the list has.
const JournalEntry& ExerciseList::entryAt(int row) const
{
    return m_entries[m_order[std::size_t(row)]];
}

// No roles are named, which to Qt means that all may have changed: the view asks again for the
// grey as well as the text.
void ExerciseList::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// A valid parent is a cell, and cells have no rows beneath them: Qt expects 0 there of a table.
int ExerciseList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int ExerciseList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ExerciseList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return m_cellText(entryAt(index.row()), index.column());
    if (role == Qt::ToolTipRole || role == Qt::ForegroundRole) {
        // The one note decides both the tooltip and the grey, so they cannot disagree. It is asked
        // for afresh each time, and nothing of it is kept here.
        const QString note = m_rowNote(entryAt(index.row()));
        if (note.isEmpty())
            return {};
        if (role == Qt::ToolTipRole)
            return note;
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    }
    // Numbers line up on their right, words on their left.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (index.column() >= FirstNumberColumn &&
                                                               index.column() <= LastNumberColumn
                                                           ? Qt::AlignRight
                                                           : Qt::AlignLeft));
    return {};
}

QVariant ExerciseList::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers, other roles and sections out of range are left to Qt's own answer.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
