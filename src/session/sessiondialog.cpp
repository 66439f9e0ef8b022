// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/sessiondialog.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QSpinBox>

#include "core/scaling.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"
#include "widgets/dialogframe.h"

// Lets the user choose no session length, a number of minutes or a number of acts, beginning with
// the current choice. The constructor sets the ranges and defaults, lays the current length over
// them and enables only the amount that belongs to the choice. length() reads the radio buttons
// back into a value, and askSessionLength returns it once the dialog is accepted.
SessionDialog::SessionDialog(const SessionLength& current, int base, int pixelsPerInch,
                             QWidget* parent)
    : QDialog(parent)
{
    using namespace TextOffset;
    const auto text = [base](int offset) { return LoadText(base + offset); };
    const auto scaled = [pixelsPerInch](int length) { return scaledLength(length, pixelsPerInch); };
    setObjectName(QStringLiteral("SessionDialog"));

    // Every choice is reached by its letter, as the window's menus are.
    const QStringList labels =
        withMnemonics({text(SessionOff), text(SessionMinutes), text(SessionActs)});
    Off = new QRadioButton(labels[0], this);
    Minutes = new QRadioButton(labels[1], this);
    Acts = new QRadioButton(labels[2], this);
    MinutesAmount = new QSpinBox(this);
    // The range comes before the value, since a spin box clamps to the range it has.
    MinutesAmount->setRange(1, SessionLength::MostMinutes);
    // Offered when the user turns to minutes from another choice; the current amount replaces it
    // below if minutes are already chosen.
    MinutesAmount->setValue(10);
    ActsAmount = new QSpinBox(this);
    ActsAmount->setRange(1, SessionLength::MostActs);
    ActsAmount->setValue(30);
    // Each amount is named by its choice for a screen reader, and follows it.
    MinutesAmount->setAccessibleName(text(SessionMinutes));
    ActsAmount->setAccessibleName(text(SessionActs));
    connect(Minutes, &QRadioButton::toggled, MinutesAmount, &QWidget::setEnabled);
    connect(Acts, &QRadioButton::toggled, ActsAmount, &QWidget::setEnabled);
    switch (current.unit) {
    case SessionLength::Unit::Off:
        Off->setChecked(true);
        break;
    case SessionLength::Unit::Minutes:
        Minutes->setChecked(true);
        MinutesAmount->setValue(current.amount);
        break;
    case SessionLength::Unit::Acts:
        Acts->setChecked(true);
        ActsAmount->setValue(current.amount);
        break;
    }
    // toggled comes only on a change, so a choice that was never checked has not disabled its
    // amount. With 25 minutes as the current length, the minutes show 25 and are enabled, while
    // the acts show 30 and are disabled.
    MinutesAmount->setEnabled(Minutes->isChecked());
    ActsAmount->setEnabled(Acts->isChecked());

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(scaled(8));
    choices->addWidget(Off, 0, 0, 1, 2);
    choices->addWidget(Minutes, 1, 0);
    choices->addWidget(MinutesAmount, 1, 1);
    choices->addWidget(Acts, 2, 0);
    choices->addWidget(ActsAmount, 2, 1);
    frameDialog(this, text(SessionCaption), choices, base, pixelsPerInch);
}

SessionLength SessionDialog::length() const
{
    // The amount of the choice not taken is left out, whatever its box shows.
    if (Minutes->isChecked())
        return {SessionLength::Unit::Minutes, MinutesAmount->value()};
    if (Acts->isChecked())
        return {SessionLength::Unit::Acts, ActsAmount->value()};
    return {};
}

std::optional<SessionLength> askSessionLength(const SessionLength& current, int base,
                                              int pixelsPerInch, QWidget* parent)
{
    SessionDialog dialog(current, base, pixelsPerInch, parent);
    // None means cancelled and differs from choosing Off, which returns a length.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.length();
}
