// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Shows the About dialog in the language of `base` (EnglishBase or RussianBase), laid out for a
// screen of `pixelsPerInch`, over `parent` (the main window: the program then ends with it),
// and returns when it is closed. Every call builds a fresh dialog and destroys it, whatever
// happens while it is open.
void ShowAbout(int base, int pixelsPerInch, QWidget* parent);
