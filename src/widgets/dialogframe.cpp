// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/dialogframe.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "core/face.h"
#include "core/scaling.h"
#include "texts/texttable.h"

namespace {
// What a frame's title bar takes beside the title, in lines of its text: the icon and the
// three buttons, each about a line and a half square.
constexpr int TitleBarRoomInLines = 6;
} // namespace

void frameDialog(QDialog* dialog, const QString& title, QLayout* choices, int base,
                 int pixelsPerInch)
{
    const int margin = scaledLength(12, pixelsPerInch);
    dialog->setWindowTitle(title);
    dialog->setFont(windowFace(pixelsPerInch));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(LoadText(base + TextOffset::SessionOK));
    buttons->button(QDialogButtonBox::Cancel)->setText(LoadText(base + TextOffset::Cancel));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addLayout(choices);
    layout->addWidget(buttons);
    // Wide enough for the desktop's frame to show the title whole beside its icon and buttons:
    // the contents alone would cut a Russian title short.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    layout->addSpacerItem(new QSpacerItem(titleMetrics.horizontalAdvance(title) +
                                              TitleBarRoomInLines * titleMetrics.height(),
                                          0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
