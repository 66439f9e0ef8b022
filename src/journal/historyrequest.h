// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "core/timeformat.h"

// What the History window is opened on: the journal at `journalPath`; the folder of the
// programmes that come with the program, whose names it shows in the interface language; the
// language of `base` (EnglishBase or RussianBase); a screen of `pixelsPerInch`; and the times of
// day written as `timeFormat` writes them (the main window's).
struct HistoryRequest
{
    QString journalPath;
    QString shippedProgrammes;
    int base = 0;
    int pixelsPerInch = 96;
    TimeFormat timeFormat = TimeFormat(QLocale::c(), QStringLiteral("HH:mm:ss"));
};
