// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/historyrequest.h"

// Shows the History window `request` asks for over `parent` (the main window: the program then
// ends with it), and returns when the window is closed. Each call reads only what the journal
// gained since the last, when it only grew; a journal changed otherwise is read afresh.
class QWidget;

void ShowHistory(const HistoryRequest& request, QWidget* parent);
