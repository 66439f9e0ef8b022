// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "core/scaling.h"

// The face every window of the program writes in, 8 points (11 pixels at 96 pixels per inch),
// laid out for a screen of `pixelsPerInch`.
QFont windowFace(int pixelsPerInch = DesignPixelsPerInch);
