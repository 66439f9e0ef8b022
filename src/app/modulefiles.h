// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The modules' file names in the program's folder, as the build names them.
inline const QString SoundModuleFile = QStringLiteral(ZELVAN_SOUND_MODULE);
inline const QString HistoryModuleFile = QStringLiteral(ZELVAN_HISTORY_MODULE);
inline const QString HeartModuleFile = QStringLiteral(ZELVAN_HEART_MODULE);
