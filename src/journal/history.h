// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "core/timeformat.h"

// Shows the History window of the journal at `journalPath`, in the language of `base`
// (EnglishBase or RussianBase), laid out for a screen of `pixelsPerInch`, its times written as
// `timeFormat` writes them (the main window's), over `parent` (the
// main window: the program then ends with it), and returns when the window is closed. Each call
// reads only what the journal gained since the last, when it only grew; a journal changed otherwise
// is read afresh.
class QWidget;

void ShowHistory(const QString& journalPath, int base, int pixelsPerInch,
                 const TimeFormat& timeFormat, QWidget* parent);
