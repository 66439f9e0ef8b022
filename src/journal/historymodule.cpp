// The module the program loads when the History window is first opened: the window and the
// chart library it needs.
#include <type_traits>

#include "journal/history.h"
#include "journal/historyloader.h"

extern "C" __attribute__((visibility("default"))) void
zelvanShowHistory(const QString& journalPath, int base, int pixelsPerInch)
{
    ShowHistory(journalPath, base, pixelsPerInch);
}

// The program calls it through this type.
static_assert(std::is_same_v<decltype(&zelvanShowHistory), HistoryEntryFunction>);
