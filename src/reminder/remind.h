// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// zelvan --remind, as the reminder's timer runs it: a desktop notification, "Time for your
// practice", with a Begin action that starts `program` --begin (the programme in force), sent
// only when no exercise has been journalled today, and none runs. It waits for the notification's
// answer, and ends. Needs an application object, no display. Each outcome is one line on
// standard error, for the user's journal of services; the status is 0 where it reminded or had
// no need to, 1 where it could not.
int remind(const QString& settingsFolder, const QString& program);
