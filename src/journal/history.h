#pragma once

#include <QString>

// Shows the History window of the journal at `journalPath`, in the language of `base`
// (EnglishBase or RussianBase), laid out for a screen of `pixelsPerInch`, and returns when the
// user has closed it. Each call reads what was added to the journal since the last.
void ShowHistory(const QString& journalPath, int base, int pixelsPerInch);
