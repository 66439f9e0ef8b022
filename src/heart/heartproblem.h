// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "heart/strap.h"

// The line that says what stands in the way of strap `strap`, in the language of `base`;
// `reason` is the module's own, where it could not be loaded. Empty for no problem, and for a
// strap that does not connect, which its state says.
QString problemText(StrapProblem problem, const QString& reason, const QString& strap, int base);
