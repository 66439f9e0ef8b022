#include "settings/settingsfile.h"

#include <array>
#include <string>
#include <variant>

#include <QFile>
#include <QSaveFile>

#include <SimpleIni.h>

#include "core/exception.h"
#include "core/timevalue.h"
#include "settings/inivalue.h"

namespace {

using IntegerField = int TimerSettings::*;
using BooleanField = bool TimerSettings::*;

// Every key of the file, in the order it is read and written; the defaults are TimerSettings'.
struct Key
{
    const char* section;
    const char* name;
    std::variant<IntegerField, BooleanField> field;
};

constexpr std::array Keys{
    Key{"Timer settings", "PDA", &TimerSettings::pda},
    Key{"Timer settings", "ExhalationTime", &TimerSettings::exhalationTime},
    Key{"Switches", "TotalTime", &TimerSettings::totalTime},
    Key{"Switches", "CycleTime", &TimerSettings::cycleTime},
    Key{"Switches", "Lights", &TimerSettings::lights},
    Key{"Switches", "Indicators", &TimerSettings::indicators},
    Key{"Switches", "Sounds", &TimerSettings::sounds},
    Key{"User", "Beginner", &TimerSettings::beginner},
    Key{"User", "Language", &TimerSettings::russian},
};

// The durations are times of day: a value a time picker cannot hold takes the default.
bool holdsTimeOfDay(int seconds)
{
    return seconds >= 0 && seconds < SecondsPerDay;
}

// Whatever the file at `path` holds; nothing when it is missing or unreadable. Section and key
// names match whatever their letter case.
void load(CSimpleIniA& ini, const QString& path)
{
    ini.SetSpaces(false);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    if (ini.LoadData(data.constData(), static_cast<std::size_t>(data.size())) < 0)
        ini.Reset();
}

} // namespace

TimerSettings readSettings(const QString& path)
{
    CSimpleIniA ini;
    load(ini, path);
    TimerSettings settings;
    for (const Key& key : Keys) {
        const std::optional<int> value = parseIniInteger(ini.GetValue(key.section, key.name, ""));
        if (!value)
            continue;
        if (const auto* integer = std::get_if<IntegerField>(&key.field)) {
            if (holdsTimeOfDay(*value))
                settings.*(*integer) = *value;
        } else {
            settings.*std::get<BooleanField>(key.field) = *value != 0;
        }
    }
    return settings;
}

void writeSettings(const QString& path, const TimerSettings& settings)
{
    CSimpleIniA ini;
    load(ini, path);
    for (const Key& key : Keys) {
        const int value = std::visit(
            [&settings](auto field) { return static_cast<int>(settings.*field); }, key.field);
        ini.SetValue(key.section, key.name, std::to_string(value).c_str());
    }
    std::string text;
    QSaveFile file(path);
    if (ini.Save(text) < 0 || !file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit())
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(path));
}
