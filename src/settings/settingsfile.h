#pragma once

#include <QString>

#include "settings/timersettings.h"

// The settings file's name, in the program's folder.
inline const QString SettingsFileName = QStringLiteral("timer.ini");

// The settings in the file at `path`. A missing or unreadable file, section or key, and a value
// that is no integer, give that key's default; so does a duration that is no time of day.
TimerSettings readSettings(const QString& path);

// Writes every setting into the file at `path`, keeping whatever else the file holds, in one
// step: the file is either written whole or left as it was. EIniFileException when it cannot
// be written.
void writeSettings(const QString& path, const TimerSettings& settings);
