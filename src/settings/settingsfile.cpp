// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsfile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <variant>

#include "core/exception.h"
#include "core/regularfile.h"
#include "core/timevalue.h"
#include "leadin/leadin.h"
#include "core/wholefile.h"
#include "heart/strap.h"
#include "settings/inidocument.h"
#include "settings/inivalue.h"
#include "texts/texttable.h"

namespace {

using IntegerField = int TimerSettings::*;
using BooleanField = bool TimerSettings::*;

// Every key of the file, in the order it is read and written; the defaults are TimerSettings'.
struct Key
{
    const char* section;
    const char* name;
    std::variant<IntegerField, BooleanField> field;
    // Written only once it differs from its default or the file has it already, so that a file
    // of someone who never set it stays as it always was.
    bool onlyOnceSet = false;
    // Set when the file holds the key with a value that cannot be read; while it is set, the key
    // is not written.
    bool TimerSettings::*keptWhen = nullptr;
};

constexpr std::array Keys{
    Key{"Timer settings", "PDA", &TimerSettings::pda},
    Key{"Timer settings", "ExhalationTime", &TimerSettings::exhalationTime},
    Key{"Switches", "TotalTime", &TimerSettings::totalTime},
    Key{"Switches", "CycleTime", &TimerSettings::cycleTime},
    Key{"Switches", "Lights", &TimerSettings::lights},
    Key{"Switches", "Indicators", &TimerSettings::indicators},
    Key{"Switches", "Sounds", &TimerSettings::sounds},
    Key{"Switches", "PanelIcon", &TimerSettings::panelIcon, true},
    Key{"User", "Beginner", &TimerSettings::beginner},
    Key{"User", "Language", &TimerSettings::russian},
    Key{"Session", "Unit", &TimerSettings::sessionUnit, true},
    Key{"Session", "Amount", &TimerSettings::sessionAmount, true},
    Key{"Lengthening", "Step", &TimerSettings::lengtheningStep, true,
        &TimerSettings::keepLengtheningKeys},
    Key{"Lengthening", "EveryActs", &TimerSettings::lengtheningEveryActs, true,
        &TimerSettings::keepLengtheningKeys},
    Key{"Lengthening", "Target", &TimerSettings::lengtheningTarget, true,
        &TimerSettings::keepLengtheningKeys},
    Key{LeadInSection, LeadInKey, &TimerSettings::leadInSeconds, true},
};

// The programme in force: a name, not a number, so not one of the table's keys. Written only
// once a programme has been chosen, as the keys written once set are.
constexpr const char* ProgrammeSection = "User";
constexpr const char* ProgrammeKey = "Programme";
constexpr const char* ProgrammeChangedKey = "ProgrammeChanged";

// The chest strap: an address and a name, written only once a strap has been chosen.
constexpr const char* StrapSection = "Heart rate";
constexpr const char* StrapAddressKey = "Strap";
constexpr const char* StrapNameKey = "StrapName";

// Six bytes in hexadecimal, each two digits, between colons: anything else names no strap.
bool isBluetoothAddress(const std::string& text)
{
    if (text.size() != 17)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i % 3 == 2 ? text[i] != ':' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// A name a strap gave itself, on one line: its control characters are blanks.
std::string oneLine(std::string text)
{
    text.resize(std::min(text.size(), std::size_t(LongestStrapName)));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return text;
}

// The durations are times of day: a value a time picker cannot hold takes the default.
bool holdsTimeOfDay(int seconds)
{
    return seconds >= 0 && seconds < SecondsPerDay;
}

} // namespace

TimerSettings parseSettings(const std::string& bytes)
{
    const IniDocument ini(bytes);
    TimerSettings settings;
    for (const Key& key : Keys) {
        const std::optional<std::string> text = ini.value(key.section, key.name);
        const std::optional<int> value = parseIniInteger(text.value_or(std::string()));
        const auto* integer = std::get_if<IntegerField>(&key.field);
        if (!value || (integer && !holdsTimeOfDay(*value))) {
            if (text && key.keptWhen)
                settings.*key.keptWhen = true;
            continue;
        }
        if (integer) {
            settings.*(*integer) = *value;
        } else {
            settings.*std::get<BooleanField>(key.field) = *value != 0;
        }
    }
    settings.programme = ini.value(ProgrammeSection, ProgrammeKey).value_or(std::string());
    settings.programmeChanged =
        parseIniInteger(ini.value(ProgrammeSection, ProgrammeChangedKey).value_or(std::string()))
            .value_or(0) != 0;
    if (const auto address = ini.value(StrapSection, StrapAddressKey);
        address && isBluetoothAddress(*address)) {
        settings.strapAddress = *address;
        settings.strapName = oneLine(ini.value(StrapSection, StrapNameKey).value_or(*address));
    }
    return settings;
}

std::string withSettings(std::string bytes, const TimerSettings& settings)
{
    IniDocument ini(std::move(bytes));
    const TimerSettings defaults;
    for (const Key& key : Keys) {
        const auto valueIn = [&key](const TimerSettings& s) {
            return std::visit([&s](auto field) { return static_cast<int>(s.*field); }, key.field);
        };
        if (key.keptWhen && settings.*key.keptWhen)
            continue;
        const int value = valueIn(settings);
        if (key.onlyOnceSet && value == valueIn(defaults) && !ini.value(key.section, key.name))
            continue;
        ini.setValue(key.section, key.name, std::to_string(value));
    }
    if (!settings.programme.empty() || ini.value(ProgrammeSection, ProgrammeKey))
        ini.setValue(ProgrammeSection, ProgrammeKey, settings.programme);
    if (settings.programmeChanged || ini.value(ProgrammeSection, ProgrammeChangedKey))
        ini.setValue(ProgrammeSection, ProgrammeChangedKey, settings.programmeChanged ? "1" : "0");
    const bool strap = isBluetoothAddress(settings.strapAddress);
    if (strap || ini.value(StrapSection, StrapAddressKey)) {
        ini.setValue(StrapSection, StrapAddressKey, strap ? settings.strapAddress : std::string());
        ini.setValue(StrapSection, StrapNameKey,
                     strap ? oneLine(settings.strapName) : std::string());
    }
    return ini.bytes();
}

TimerSettings readSettings(const QString& path)
{
    RegularFile file(path);
    return parseSettings(file.readAll(LargestSettingsFile).value_or(std::string()));
}

void writeSettings(const QString& path, const TimerSettings& settings)
{
    // Whatever the file holds is kept, so a file that is there but cannot be read is not
    // written either: writing it afresh would lose what it holds.
    std::string old;
    if (RegularFile file(path); !file.missing()) {
        std::optional<std::string> bytes = file.readAll(LargestSettingsFile);
        if (!bytes)
            throw EIniFileException(path, file.failure());
        old = std::move(*bytes);
    }
    const std::string text = withSettings(std::move(old), settings);
    // A file the program would refuse to read at its next start is not written: its settings
    // would be lost, and every later close would fail.
    if (static_cast<long long>(text.size()) > LargestSettingsFile)
        throw EIniFileException(path, EFileError::TooLarge{LargestSettingsFile});
    if (const auto failure = writeWholeFile(path, text))
        throw EIniFileException(path, *failure);
}
