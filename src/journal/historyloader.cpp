// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/historyloader.h"

#include "core/moduleloader.h"

void ShowHistoryFromModule(const QString& modulePath, const QString& journalPath, int base,
                           int pixelsPerInch, const TimeFormat& timeFormat, QWidget* parent)
{
    moduleEntry<HistoryEntryFunction>(modulePath, HistoryEntryPoint)(
        journalPath, base, pixelsPerInch, timeFormat, parent);
}
