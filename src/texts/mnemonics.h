// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// Where a menu's texts are shown: in the program's own widgets, or in a desktop's panel, to which
// the toolkit hands the menu over the session bus (dbusmenu) and writes its first '&' as the
// '_' that marks a mnemonic there, leaving every other character as it stands. There a '_' of the
// text itself must be doubled, and an '&' is written once.
enum class MenuWay { Widgets, OverBus };

// `texts`, the items of one menu in order, each with a mnemonic ('&' before the letter that
// Alt or the open menu takes): the first letter not yet taken in the menu, at the start of a
// word where there is one, else anywhere. A text whose letters are all taken gets none. Each
// shows as written: in widgets an '&' of the text itself is doubled. Over the bus the mnemonic
// goes before any '&' of the text, so that the toolkit takes it for the mark; where there is no
// letter free before it, that '&' itself is the mnemonic.
QStringList withMnemonics(const QStringList& texts, MenuWay way = MenuWay::Widgets);
