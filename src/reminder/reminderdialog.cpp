// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminder/reminderdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/scaling.h"
#include "reminder/reminderswitch.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"
#include "widgets/dialogframe.h"

// Shows the reminder as the timer file has it and keeps the controls locked until systemd has
// answered. The constructor fills the fields, connects both signals of the switch and ends by
// asking; the answer sets m_available and unlocks. OK runs apply(), which marks the dialog as
// applying and hands over to the switch; its done signal then either closes the dialog or shows
// the problem and unlocks again. setBusy works out what is enabled from m_available, m_applying
// and the check box, so those are set before it is called.
ReminderDialog::ReminderDialog(ReminderSwitch& reminder, int base, int pixelsPerInch,
                               QWidget* parent)
    : QDialog(parent), m_reminder(reminder), m_base(base)
{
    using namespace TextOffset;
    setObjectName(QStringLiteral("ReminderDialog"));
    Switch = new QCheckBox(withMnemonics({LoadText(base + ReminderAt)})[0], this);
    Time = new QTimeEdit(this);
    Time->setDisplayFormat(QStringLiteral("HH:mm"));
    Time->setAccessibleName(LoadText(base + ReminderAt));
    Status = new QLabel(this);
    Status->setWordWrap(true);
    Status->setMinimumWidth(scaledLength(300, pixelsPerInch));
    const ReminderSwitch::Current current = reminder.current();
    Switch->setChecked(current.on);
    Time->setTime(current.time.value_or(QTime(7, 30)));
    if (current.on && !current.time)
        Status->setText(LoadText(base + ReminderEditedByHand).arg(current.editedLine));
    connect(Switch, &QCheckBox::toggled, Time, &QWidget::setEnabled);

    auto* row = new QHBoxLayout;
    row->addWidget(Switch);
    row->addWidget(Time);
    auto* fields = new QVBoxLayout;
    fields->addLayout(row);
    fields->addWidget(Status);
    frameDialog(this, LoadText(base + ReminderCaption), fields, base, pixelsPerInch);
    Buttons = findChild<QDialogButtonBox*>();
    // OK sets the reminder first; the dialog closes once that is done.
    if (Buttons) {
        // Left connected, accept would close the dialog before systemctl had finished.
        disconnect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(Buttons, &QDialogButtonBox::accepted, this, &ReminderDialog::apply);
    }
    connect(&reminder, &ReminderSwitch::answered, this, [this, base](bool available) {
        m_available = available;
        m_answered = true;
        // Only the asking text is cleared, so the line of a timer edited by hand stays readable; a
        // missing systemd replaces either.
        if (!available)
            Status->setText(LoadText(base + TextOffset::ReminderNoSystemd));
        else if (Status->text() == LoadText(base + TextOffset::ReminderAsking))
            Status->clear();
        setBusy(false);
    });
    connect(&reminder, &ReminderSwitch::done, this, [this, base](const QString& problem) {
        m_applying = false;
        if (problem.isEmpty()) {
            accept();
            return;
        }
        Status->setText(LoadText(base + TextOffset::ReminderFailed).arg(problem));
        setBusy(false);
    });
    if (Status->text().isEmpty())
        Status->setText(LoadText(base + ReminderAsking));
    setBusy(true);
    // Asked last: even an answer given at once finds the signals connected.
    reminder.ask();
}

void ReminderDialog::setBusy(bool busy)
{
    // Without systemd the fields stay disabled for good, and only Cancel works.
    const bool usable = !busy && m_available;
    Switch->setEnabled(usable);
    Time->setEnabled(usable && Switch->isChecked());
    if (Buttons) {
        Buttons->button(QDialogButtonBox::Ok)->setEnabled(usable);
        Buttons->button(QDialogButtonBox::Cancel)->setEnabled(!m_applying);
    }
}

void ReminderDialog::reject()
{
    if (!m_applying)
        QDialog::reject();
}

void ReminderDialog::apply()
{
    // Set before the switch is called, which may emit done before it returns, and done clears it.
    m_applying = true;
    setBusy(true);
    if (Switch->isChecked())
        m_reminder.switchOn(Time->time());
    else
        m_reminder.switchOff();
}
