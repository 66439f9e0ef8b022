/*
 * Gives a dialog its common frame: title, font, the caller's choices above an OK and Cancel row,
 * and margins scaled to the screen's resolution.
 */
#include "app/dialogframe.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/face.h"
#include "core/scaling.h"
#include "texts/texttable.h"

void frameDialog(QDialog* dialog, const QString& title, QLayout* choices, int base,
                 int pixelsPerInch)
{
    const int margin = scaledLength(12, pixelsPerInch);
    dialog->setWindowTitle(title);
    dialog->setFont(windowFace(pixelsPerInch));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // Replaces the toolkit's own captions, so the buttons follow the program's language given by
    // base.
    buttons->button(QDialogButtonBox::Ok)->setText(LoadText(base + TextOffset::SessionOK));
    buttons->button(QDialogButtonBox::Cancel)->setText(LoadText(base + TextOffset::Cancel));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addLayout(choices);
    layout->addWidget(buttons);
    // Holds the dialog at its layout's size hint, so it fits captions of either language and
    // cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
