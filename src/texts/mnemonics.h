// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// `texts`, the items of one menu in order, each with a mnemonic ('&' before the letter that
// Alt or the open menu takes): the first letter not yet taken in the menu, at the start of a
// word where there is one, else anywhere. A text whose letters are all taken gets none. An '&'
// of the text itself is doubled, so it shows as written.
QStringList withMnemonics(const QStringList& texts);
