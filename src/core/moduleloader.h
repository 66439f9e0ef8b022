// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's modules (the sound player, the History window) lie beside it and are loaded when
// first needed, so that the libraries they bring cost a start-up nothing. A module is a plain
// shared library with C entry points: nothing in it needs a plugin's metadata or a QObject.
//
// Every module answers which interface it was built for: a module left beside a program of
// another version is refused with that reason, rather than called through a type it does not
// have.
#include "core/moduleinterface.h"

// The entry point `symbol` of the module at `path`. The module stays loaded to the end of the
// run, and later calls find it at once. EFileError (UnableToLoad), with the loader's own reason,
// when the module cannot be loaded, is of another interface, or lacks the entry point.
void* moduleEntry(const QString& path, const char* symbol);

template <class Function> Function moduleEntry(const QString& path, const char* symbol)
{
    return reinterpret_cast<Function>(moduleEntry(path, symbol));
}
