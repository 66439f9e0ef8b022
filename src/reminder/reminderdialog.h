// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QTimeEdit;
class ReminderSwitch;

// Setup, Reminder…: whether a reminder comes at a time of day, and which, in the interface
// language of `base`. It asks the user's systemd instance first, and says so where there is none;
// OK sets the reminder, or takes it away, and closes only once that is done, or says why not.
class ReminderDialog : public QDialog
{
    Q_OBJECT

public:
    ReminderDialog(ReminderSwitch& reminder, int base, int pixelsPerInch, QWidget* parent);

    // Whether systemd has answered whether it is there.
    bool answered() const { return m_answered; }
    // Cancel, Escape and the close button, but while the reminder is being set.
    void reject() override;

    QCheckBox* Switch = nullptr;
    QTimeEdit* Time = nullptr;
    QLabel* Status = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void apply();
    void setBusy(bool busy);

    ReminderSwitch& m_reminder;
    int m_base = 0;
    bool m_available = false;
    bool m_answered = false;
    // While systemctl sets the reminder or takes it away, the dialog is not closed under it.
    bool m_applying = false;
};
