// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What a screen reader finds in the window's own controls where the toolkit's default says too
// little: a time picker is a spin box whose text is the time it shows (the toolkit's reads a
// value of 0 in a range of 0 to 0), named by its label; the phase announcer is a status bar named
// by the phase last begun. An accessibility factory: `key` is the object's class name.
QAccessibleInterface* controlAccessible(const QString& key, QObject* object);
