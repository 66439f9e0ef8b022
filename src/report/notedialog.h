// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QDateTime>
#include <QDialog>

class QLineEdit;

// Exercise, Note…: a short note on the exercise begun at `start`, one line, in the interface
// language of `base`, laid out for a screen of `pixelsPerInch`; the note it has so far to begin
// with.
class NoteDialog : public QDialog
{
    Q_OBJECT

public:
    // As long as a note may be: a few words on how it went, not a diary.
    static constexpr int LongestNote = 200;

    NoteDialog(const QDateTime& start, const QString& note, int base, int pixelsPerInch,
               QWidget* parent);

    // On one line, its spaces as one.
    QString note() const;

    QLineEdit* Text = nullptr;
};

// The note the user wrote, or none if they cancelled.
std::optional<QString> askNote(const QDateTime& start, const QString& note, int base,
                               int pixelsPerInch, QWidget* parent);
