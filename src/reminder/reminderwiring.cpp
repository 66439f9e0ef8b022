// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminder/reminderwiring.h"

#include <QCoreApplication>
#include <QDir>

#include "desktop/configfolder.h"
#include "reminder/reminderdialog.h"
#include "reminder/reminderswitch.h"
#include "window/timer.h"

// Opens a new switch and dialog each time the window asks for the reminder, so the files are read
// afresh at each opening.
void connectReminder(TZelvanTimer& window, const WindowServices& services)
{
    const QString systemctl =
        services.systemctl.isEmpty() ? QStringLiteral("systemctl") : services.systemctl;
    QObject::connect(&window, &TZelvanTimer::reminderAsked, &window, [&window, systemctl] {
        // Declared before the dialog, which holds a reference to it and so must be destroyed
        // first. systemctl is captured by value, so the services need not outlive this call.
        ReminderSwitch reminder(systemctl,
                                QDir(userConfigFolder()).filePath(QStringLiteral("systemd/user")),
                                QCoreApplication::applicationFilePath());
        ReminderDialog dialog(reminder, window.languageBase(), window.pixelsPerInch(), &window);
        dialog.exec();
    });
}
