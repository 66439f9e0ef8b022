// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What a screen reader finds in the painted elements of the panel, which the toolkit knows only
// as blank widgets: a lamp is a read-only check box, checked while lit; a gauge is a progress
// bar with its value, range and percentage; a time display is a label whose text is the time it
// shows. Their names are their widgets' accessible names, which the window sets in the
// interface language. An accessibility factory: `key` is the object's class name.
QAccessibleInterface* panelAccessible(const QString& key, QObject* object);
