// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <QString>

#include "settings/timersettings.h"

// The settings file's name, in the settings folder: beside the portable program, in the user's
// own folder for the installed one.
inline const QString SettingsFileName = QStringLiteral("timer.ini");
// Anything larger is no settings file of ours, and is neither read nor rewritten.
inline constexpr long long LargestSettingsFile = 16 * 1024 * 1024;

// The settings in the file at `path`. A missing or unreadable file, section or key, and a value
// that is no integer, give that key's default; so does a duration that is no time of day.
TimerSettings readSettings(const QString& path);

// Writes every setting into the file at `path`, changing only the values of the program's own
// keys and keeping every other byte, in one step: the file is either written whole or left as
// it was. EIniFileException when it cannot be written, and when a file that is there cannot be
// read (it would lose what it holds).
void writeSettings(const QString& path, const TimerSettings& settings);

// What reading and writing do, apart from the file: the settings a file's bytes hold, and the
// bytes with the settings put in place of the program's own values.
TimerSettings parseSettings(const std::string& bytes);
std::string withSettings(std::string bytes, const TimerSettings& settings);
