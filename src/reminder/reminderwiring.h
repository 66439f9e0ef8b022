// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct WindowServices;
class TZelvanTimer;

// Setup, Reminder… opens the reminder's dialog, on the user's own systemd folder.
void connectReminder(TZelvanTimer& window, const WindowServices& services);
