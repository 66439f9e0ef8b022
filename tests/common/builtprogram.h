// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's folder the tests take the built cues and modules from: the build's own, unless
// a run as another user handed them a copy it can read (ZELVAN_TEST_PROGRAM_DIR), since the
// build may lie in a folder that user cannot enter.
inline QString builtProgramFolder()
{
    const QString copy = qEnvironmentVariable("ZELVAN_TEST_PROGRAM_DIR");
    return copy.isEmpty() ? QStringLiteral(ZELVAN_PROGRAM_DIR) : copy;
}
