// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a menu of programmes shows, in the interface language: each programme by its shown name,
// the one in force, and the files that hold none, each with why.
struct ProgrammeList
{
    struct Item
    {
        // The name it is chosen by, and the one shown (with a mark where it was partly read).
        QString name;
        QString shown;

        bool operator==(const Item&) const = default;
    };
    QList<Item> programmes;
    QStringList broken;
    // Empty for none.
    QString inForce;
    // Whether the one in force is the user's own, which can be renamed and deleted.
    bool inForceIsUsers = false;
    // Whether the one in force was changed by hand since it was chosen or saved.
    bool inForceChanged = false;

    bool operator==(const ProgrammeList&) const = default;
};
