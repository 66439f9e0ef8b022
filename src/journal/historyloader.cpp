// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/historyloader.h"

#include "core/moduleloader.h"

// Finds the entry point by name on each call, then runs it with the arguments unchanged.
void ShowHistoryFromModule(const QString& modulePath, const HistoryRequest& request,
                           QWidget* parent)
{
    moduleEntry<HistoryEntryFunction>(modulePath, HistoryEntryPoint)(request, parent);
}
