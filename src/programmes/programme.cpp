// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programme.h"

#include "texts/texttable.h"

// Falls back to `name` where a programme has no Russian name, whatever the language.
QString Programme::shownName(int base) const
{
    return base == RussianBase && !russianName.isEmpty() ? russianName : name;
}
