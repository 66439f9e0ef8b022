// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "journal/historyrequest.h"

// The History window lives in a module of its own, beside the program, loaded when it is first
// opened: the chart library it needs then costs a start-up nothing.
inline constexpr char HistoryEntryPoint[] = "zelvanShowHistory";
class QWidget;
using HistoryEntryFunction = void (*)(const HistoryRequest& request, QWidget* parent);

// ShowHistory, from the module at `modulePath`; EFileError when the module cannot be loaded.
void ShowHistoryFromModule(const QString& modulePath, const HistoryRequest& request,
                           QWidget* parent);
