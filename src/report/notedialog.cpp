// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/notedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/scaling.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"
#include "widgets/dialogframe.h"

// Asks for a one-line note on an exercise named by its start in local time; askNote runs the
// dialog and tells a cancel from a note.
NoteDialog::NoteDialog(const QDateTime& start, const QString& note, int base, int pixelsPerInch,
                       QWidget* parent)
    : QDialog(parent)
{
    using namespace TextOffset;
    setObjectName(QStringLiteral("NoteDialog"));
    const QString when = languageLocale(base).toString(start.toLocalTime(), QLocale::ShortFormat);
    auto* label = new QLabel(withMnemonics({LoadText(base + NoteLabel).arg(when)})[0], this);
    Text = new QLineEdit(note, this);
    // A note passed in that is longer than this is cut to it as well.
    Text->setMaxLength(LongestNote);
    Text->setMinimumWidth(scaledLength(320, pixelsPerInch));
    label->setBuddy(Text);
    auto* fields = new QVBoxLayout;
    fields->addWidget(label);
    fields->addWidget(Text);
    frameDialog(this, LoadText(base + NoteCaption), fields, base, pixelsPerInch);
}

QString NoteDialog::note() const
{
    // Spaces at both ends go too, so a text of spaces alone gives an empty note.
    return Text->text().simplified();
}

std::optional<QString> askNote(const QDateTime& start, const QString& note, int base,
                               int pixelsPerInch, QWidget* parent)
{
    NoteDialog dialog(start, note, base, pixelsPerInch, parent);
    // None means cancelled; a note the user emptied comes back as an empty string, not as none.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.note();
}
