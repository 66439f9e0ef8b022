// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the program loads when the History window is first opened: the window and the
// chart library it needs.
#include <type_traits>

#include "core/moduleloader.h"
#include "journal/history.h"
#include "journal/historyloader.h"

ZELVAN_MODULE_ENTRY int zelvanModuleInterface()
{
    return ModuleInterface;
}

ZELVAN_MODULE_ENTRY void zelvanShowHistory(const HistoryRequest& request, QWidget* parent)
{
    ShowHistory(request, parent);
}

// The program calls it through this type.
static_assert(std::is_same_v<decltype(&zelvanShowHistory), HistoryEntryFunction>);
