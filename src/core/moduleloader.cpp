// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/moduleloader.h"

#include <QLibrary>

#include "core/exception.h"
#include "texts/texttable.h"

// Loads a shared library, compares the interface number it reports, and only then resolves the
// entry point asked for; a step that fails throws.
void* moduleEntry(const QString& path, const char* symbol)
{
    // Destroying a QLibrary does not unload its library, so the pointer returned outlives this
    // object.
    QLibrary module(path);
    const auto failed = [&path](const QString& reason) {
        return EFileError(TextOffset::UnableToLoad, path, reason);
    };
    if (!module.load())
        throw failed(module.errorString());
    const auto interface = reinterpret_cast<int (*)()>(module.resolve(ModuleInterfaceSymbol));
    if (!interface)
        throw failed(module.errorString());
    if (const int built = interface(); built != ModuleInterface)
        throw failed(QStringLiteral("it was built for interface %1 of the program, this one has %2")
                         .arg(built)
                         .arg(ModuleInterface));
    const QFunctionPointer entry = module.resolve(symbol);
    if (!entry)
        throw failed(module.errorString());
    // The type is lost here: a caller has to cast back to the function's real signature.
    return reinterpret_cast<void*>(entry);
}
