// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "core/scaling.h"

// The family `family` is drawn in on this machine: itself where it is installed, else the one
// that stands in for it.
QString installedFamily(const QString& family);

// The face every window of the program writes in, 8 points (11 pixels at 96 pixels per inch),
// laid out for a screen of `pixelsPerInch`.
QFont windowFace(int pixelsPerInch = DesignPixelsPerInch);
