// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>

#include "programmes/programmelist.h"
#include "texts/mnemonics.h"

class QAction;
class QActionGroup;

// A menu of the programmes, each by its shown name, the one in force checked. The User menu's
// manages them too: None first, the files that hold no programme (disabled, with why), and the
// items that write a change made by hand into the one in force, save the settings as a new
// programme, and rename or delete the one in force, the user's own. The panel icon's lists the
// programmes alone, to begin one. The User menu's items are made
// when it is about to show, and again only where the list or the language changed, so that a
// start-up with many programmes makes none of them; the panel's as they change, since a panel
// reads a menu's items before it shows it.
class ProgrammesMenu : public QMenu
{
    Q_OBJECT

public:
    enum class Kind { Managing, Beginning };
    ProgrammesMenu(Kind kind, QWidget* parent = nullptr);

    // Its items in the language of `base`; its title, with the mnemonic of the menu it is in, is
    // its owner's.
    void setLanguage(int base);
    void setList(const ProgrammeList& list);
    // Where its texts are shown: the panel's reaches it over the bus.
    void setWay(MenuWay way);

signals:
    // A programme by name; empty: None.
    void chosen(const QString& name);
    void saveRequested();
    void saveAsRequested();
    void renameRequested();
    void deleteRequested();

private:
    // Rebuilt at once while it shows, or for a panel; else when it is next about to show.
    void changed();
    void rebuild();
    void markInForce();

    Kind m_kind;
    MenuWay m_way = MenuWay::Widgets;
    int m_languageBase = 0;
    ProgrammeList m_list;
    bool m_stale = true;
    bool m_showing = false;
    QActionGroup* m_group = nullptr;
};
