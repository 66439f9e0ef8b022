#include "journal/historyloader.h"

#include <QLibrary>

#include "core/exception.h"

// The module stays loaded to the end of the process, and later openings find it at once.
void ShowHistoryFromModule(const QString& modulePath, const QString& journalPath, int base,
                           int pixelsPerInch)
{
    QLibrary module(modulePath);
    const auto show = reinterpret_cast<HistoryEntryFunction>(module.resolve(HistoryEntryPoint));
    if (!show)
        throw Exception(QStringLiteral("Unable to load %1").arg(modulePath));
    show(journalPath, base, pixelsPerInch);
}
