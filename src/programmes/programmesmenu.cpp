// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programmesmenu.h"

#include <QActionGroup>

#include "texts/texttable.h"

// Keeps a menu whose items are thrown away and made afresh from a stored list, language base and
// way of showing. Each setter leaves an equal value alone; a new one is stored and marks the items
// stale, to be rebuilt at once or at the next opening. A rebuild first gathers the texts, gives
// them mnemonics together, then adds the items in the same order. Triggering an item only emits a
// signal: which programme is marked changes when the owner hands in a new list.
ProgrammesMenu::ProgrammesMenu(Kind kind, QWidget* parent) : QMenu(parent), m_kind(kind)
{
    // First, so that a list told by those who refresh it as it opens is shown at once.
    connect(this, &QMenu::aboutToShow, this, [this] {
        m_showing = true;
        if (m_stale)
            rebuild();
    });
    connect(this, &QMenu::aboutToHide, this, [this] { m_showing = false; });
}

void ProgrammesMenu::setLanguage(int base)
{
    if (base == m_languageBase)
        return;
    m_languageBase = base;
    changed();
}

void ProgrammesMenu::setWay(MenuWay way)
{
    if (way == m_way)
        return;
    m_way = way;
    changed();
}

void ProgrammesMenu::setList(const ProgrammeList& list)
{
    if (list == m_list)
        return;
    m_list = list;
    changed();
}

void ProgrammesMenu::changed()
{
    m_stale = true;
    if (m_showing || m_kind == Kind::Beginning)
        rebuild();
}

void ProgrammesMenu::rebuild()
{
    using namespace TextOffset;
    // With no language set there are no texts to load. The items stay stale, so the first
    // setLanguage() or a later opening builds them.
    if (m_languageBase == 0)
        return;
    m_stale = false;
    clear();
    const auto text = [this](int offset) { return LoadText(m_languageBase + offset); };
    const bool managing = m_kind == Kind::Managing;
    // The texts in the order they stand, for their mnemonics.
    QStringList texts;
    if (managing)
        texts << text(ProgrammeNone);
    for (const ProgrammeList::Item& item : m_list.programmes)
        texts << item.shown;
    if (managing)
        texts << text(ProgrammeSave) << text(ProgrammeSaveAs) << text(ProgrammeRename)
              << text(ProgrammeDelete);
    const QStringList shown = withMnemonics(texts, m_way);
    // Each item takes the next text, so items must be added in the order the texts were gathered.
    // With two programmes in a managing menu, None takes 0, the programmes 1 and 2, and the four
    // commands 3 to 6. The broken files take none.
    int next = 0;

    // clear() deletes the menu's actions but not their group, which would otherwise pile up with
    // each rebuild.
    delete m_group;
    m_group = new QActionGroup(this);
    const auto choice = [this, &shown, &next](const QString& name) {
        QAction* action = addAction(shown[next++]);
        action->setCheckable(true);
        action->setChecked(name == m_list.inForce);
        // markInForce() compares this with the name in force. None carries an empty name, which is
        // also what the list holds when no programme is in force.
        action->setData(name);
        action->setActionGroup(m_group);
        connect(action, &QAction::triggered, this, [this, name] {
            // A receiver of chosen() may call setList(), and the rebuild then deletes this very
            // action while its slot runs. The menu's pointer and a copy of the name are taken out
            // of the captures first.
            ProgrammesMenu* menu = this;
            emit menu->chosen(QString(name));
            // The item checked itself as it was triggered; the mark is the one in force, which
            // a choice refused (while an exercise runs) leaves as it was.
            menu->markInForce();
        });
        return action;
    };
    if (managing) {
        choice(QString())->setObjectName(QStringLiteral("ProgrammeNoneItem"));
        if (!m_list.programmes.isEmpty())
            addSeparator();
    }
    for (const ProgrammeList::Item& item : m_list.programmes)
        choice(item.name);
    if (!managing)
        return;
    if (!m_list.broken.isEmpty()) {
        addSeparator();
        // A file's name is shown as it is, an '&' in it too.
        for (const QString& broken : m_list.broken)
            addAction(QString(broken).replace(u'&', QStringLiteral("&&")))->setEnabled(false);
    }
    addSeparator();
    QAction* save = addAction(shown[next++]);
    save->setObjectName(QStringLiteral("ProgrammeSaveChangesItem"));
    // A shipped programme changed by hand leaves this disabled; its changes can still go into a
    // new programme by the next item, which is always enabled.
    save->setEnabled(m_list.inForceIsUsers && m_list.inForceChanged);
    connect(save, &QAction::triggered, this, &ProgrammesMenu::saveRequested);
    QAction* saveAs = addAction(shown[next++]);
    saveAs->setObjectName(QStringLiteral("ProgrammeSaveItem"));
    connect(saveAs, &QAction::triggered, this, &ProgrammesMenu::saveAsRequested);
    QAction* rename = addAction(shown[next++]);
    rename->setObjectName(QStringLiteral("ProgrammeRenameItem"));
    rename->setEnabled(m_list.inForceIsUsers);
    connect(rename, &QAction::triggered, this, &ProgrammesMenu::renameRequested);
    QAction* remove = addAction(shown[next++]);
    remove->setObjectName(QStringLiteral("ProgrammeDeleteItem"));
    remove->setEnabled(m_list.inForceIsUsers);
    connect(remove, &QAction::triggered, this, &ProgrammesMenu::deleteRequested);
}

void ProgrammesMenu::markInForce()
{
    if (!m_group)
        return;
    // setChecked() emits toggled() but not triggered(), so putting the marks right does not choose
    // a programme again.
    for (QAction* action : m_group->actions())
        action->setChecked(action->data().toString() == m_list.inForce);
}
