// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programmedialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/scaling.h"
#include "lengthening/lengthening.h"
#include "programmes/programmename.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"
#include "widgets/dialogframe.h"

// Asks for a programme's name, and for a new programme also where its exercises begin. Whether
// `renaming` holds a name decides the form: with one, the buttons and the step are not made, and
// start() therefore tests WhereEnded before using it. The `check` lambda goes over the name at
// every edit and holds OK back while the name cannot be taken. The two functions at the end run
// the dialog and give its answer, or nothing where it was cancelled.
ProgrammeDialog::ProgrammeDialog(const ProgrammeShelf& shelf, std::optional<QString> renaming,
                                 int base, int pixelsPerInch, QWidget* parent)
    : QDialog(parent), m_shelf(shelf)
{
    using namespace TextOffset;
    const auto text = [base](int offset) { return LoadText(base + offset); };
    setObjectName(QStringLiteral("ProgrammeDialog"));

    // Every choice is reached by its letter, as the window's menus are.
    const QStringList labels = withMnemonics({text(ProgrammeNameLabel), text(ProgrammeStartOwn),
                                              text(ProgrammeStartEnded), text(ProgrammeStepBack)});
    auto* nameLabel = new QLabel(labels[0], this);
    Name = new QLineEdit(renaming.value_or(QString()), this);
    Name->setObjectName(QStringLiteral("Name"));
    // Room for a name a little longer than allowed, so that the note says why rather than the
    // field cutting it short.
    Name->setMaxLength(LongestProgrammeName + 1);
    Name->setMinimumWidth(scaledLength(240, pixelsPerInch));
    nameLabel->setBuddy(Name);
    Name->setAccessibleName(text(ProgrammeNameLabel));
    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setWordWrap(true);

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(scaledLength(8, pixelsPerInch));
    choices->addWidget(nameLabel, 0, 0);
    choices->addWidget(Name, 0, 1);
    if (!renaming) {
        // Radio buttons of one parent exclude each other, so the two need no group.
        OwnRad = new QRadioButton(labels[1], this);
        WhereEnded = new QRadioButton(labels[2], this);
        auto* stepLabel = new QLabel(labels[3], this);
        StepBack = new QSpinBox(this);
        StepBack->setRange(0, Lengthening::MostStep);
        // The text's place for the number is filled with nothing, which leaves the unit for the
        // box to show after its own number.
        StepBack->setSuffix(text(SecondsCount).arg(QString()));
        stepLabel->setBuddy(StepBack);
        StepBack->setAccessibleName(text(ProgrammeStepBack));
        OwnRad->setChecked(true);
        // Set by hand, as `toggled` is sent only when WhereEnded changes, and it begins unchecked.
        StepBack->setEnabled(false);
        connect(WhereEnded, &QRadioButton::toggled, StepBack, &QWidget::setEnabled);
        choices->addWidget(OwnRad, 1, 0, 1, 2);
        choices->addWidget(WhereEnded, 2, 0, 1, 2);
        choices->addWidget(stepLabel, 3, 0);
        choices->addWidget(StepBack, 3, 1);
    }
    choices->addWidget(Note, 4, 0, 1, 2);
    frameDialog(this, text(renaming ? RenameProgrammeCaption : SaveProgrammeCaption), choices, base,
                pixelsPerInch);

    // Only after frameDialog can the button box be found, as nothing above makes one.
    QPushButton* ok = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Captured by value, since it runs long after the constructor's parameters are gone.
    const auto check = [this, ok, renaming, base, text] {
        const QString name = Name->text();
        const Programme* same = m_shelf.named(name);
        // `waits` keeps OK disabled and says why; `note` only informs and leaves OK enabled.
        std::optional<QString> waits;
        QString note;
        // The first case that fits decides. With no `renaming`, `name != renaming` is true for
        // every name, so a new programme cannot take a shipped one's. Renaming "Morning" to the
        // user's own "Evening" waits as taken, while "Morning" left as it is passes; a new
        // "Evening" only gets the note that it replaces the old.
        if (const std::optional<int> refused = whyProgrammeNameRefused(name))
            waits = programmeNameRefusal(*refused, base);
        else if (same && same->shipped && name != renaming)
            waits = text(TextOffset::ProgrammeNameShipped);
        else if (same && renaming && name != *renaming)
            waits = text(TextOffset::ProgrammeNameTaken);
        else if (same && !renaming)
            note = text(TextOffset::ProgrammeNameReplaces);
        Note->setText(waits.value_or(note));
        Note->setVisible(!Note->text().isEmpty());
        ok->setEnabled(!waits);
        // A screen reader hears why OK waits with the field it is about.
        Name->setAccessibleDescription(Note->text());
    };
    connect(Name, &QLineEdit::textChanged, this, check);
    // The field got its text before the connection was made, so the first check is called by hand.
    check();
}

QString ProgrammeDialog::name() const
{
    return Name->text();
}

ProgrammeStart ProgrammeDialog::start() const
{
    return WhereEnded && WhereEnded->isChecked() ? ProgrammeStart::WhereEnded
                                                 : ProgrammeStart::OwnRad;
}

int ProgrammeDialog::stepBackSeconds() const
{
    // A step set before going back to OwnRad stays in the disabled box but does not count: 5 there
    // still gives 0.
    return start() == ProgrammeStart::WhereEnded ? StepBack->value() : 0;
}

std::optional<ProgrammeAnswer> askNewProgramme(const ProgrammeShelf& shelf, int base,
                                               int pixelsPerInch, QWidget* parent)
{
    ProgrammeDialog dialog(shelf, std::nullopt, base, pixelsPerInch, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ProgrammeAnswer{dialog.name(), dialog.start(), dialog.stepBackSeconds()};
}

std::optional<QString> askProgrammeName(const ProgrammeShelf& shelf, const QString& current,
                                        int base, int pixelsPerInch, QWidget* parent)
{
    ProgrammeDialog dialog(shelf, current, base, pixelsPerInch, parent);
    // OK on an unchanged name counts as cancelling, so a caller that gets a name has a real rename
    // to do.
    if (dialog.exec() != QDialog::Accepted || dialog.name() == current)
        return std::nullopt;
    return dialog.name();
}
