// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>
#include <QTime>

// The reminder needs no program running all day: a systemd user timer starts `zelvan --remind`
// at the time of day chosen, and a reminder missed while the machine was off comes at the next
// login (Persistent=true). These are the two unit files as the program writes them.
inline const QString ReminderTimerName = QStringLiteral("zelvan-reminder.timer");
inline const QString ReminderServiceName = QStringLiteral("zelvan-reminder.service");

// The timer, at `time` every day, to the minute.
QString reminderTimer(QTime time);
// The service, running the program at `program` with --remind: the path quoted, whatever spaces
// it holds, and the unit files' specifiers ('%') escaped. Nothing for a path systemd runs no
// program from: one that holds a quote, a backslash or a control character.
std::optional<QString> reminderService(const QString& program);
// The time a timer the program wrote reminds at; nothing for a timer edited into anything else
// (another calendar, another key), which the program does not pretend to understand.
std::optional<QTime> reminderTimeOf(const QString& timer);
