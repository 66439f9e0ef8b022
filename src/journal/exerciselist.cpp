// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/exerciselist.h"

#include "journal/practicedays.h"

namespace {
// From this column on, the cells hold numbers and durations.
constexpr int FirstNumberColumn = 3;
} // namespace

ExerciseList::ExerciseList(const std::vector<JournalEntry>& entries, QStringList headers,
                           CellText cellText, QObject* parent)
    : QAbstractTableModel(parent), m_entries(entries), m_order(newestFirst(entries)),
      m_headers(std::move(headers)), m_cellText(std::move(cellText))
{}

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
        return m_cellText(m_entries[m_order[std::size_t(index.row())]], index.column());
    // Numbers line up on their right, words on their left.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::AlignVCenter |
            (index.column() >= FirstNumberColumn ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant ExerciseList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
