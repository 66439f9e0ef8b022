// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programmefile.h"

#include <array>
#include <functional>

#include <QStringDecoder>
#include <QUtf8StringView>

#include "core/regularfile.h"
#include "core/timevalue.h"
#include "core/wholefile.h"
#include "leadin/leadin.h"
#include "journal/journalformat.h"
#include "programmes/programmename.h"
#include "settings/inidocument.h"
#include "settings/inivalue.h"
#include "texts/texttable.h"

namespace {

// Turns a programme's INI text into a Programme and back. One table of keys serves both ways:
// parseProgramme walks it to fill a programme, and withProgramme walks it to put the same values
// into existing INI text. Name, RussianName, Since and the lead-in are handled outside the table,
// as they are text or may be absent. Reading puts the values in one by one and checks the session
// and the lengthening as wholes only afterwards. The two file functions add the disk: reading sets
// the path and `shipped`, and writing merges into what the file already holds.
constexpr const char* ProgrammeSection = "Programme";

// One number of the file: where it stands, and how it is read out of and put into a programme.
// `read` takes the value in, or says it cannot hold it.
struct Key
{
    // Both names are held as bare pointers, so an entry must be given text that outlives the
    // table, as string literals do.
    const char* section;
    const char* name;
    std::function<int(const Programme&)> value;
    std::function<bool(Programme&, int)> read;
};

bool timeOfDay(int seconds)
{
    // Zero is in range and SecondsPerDay itself is not, so the last second taken is SecondsPerDay
    // - 1.
    return seconds >= 0 && seconds < SecondsPerDay;
}

const std::array<Key, 11>& keys()
{
    // Built at the first call and shared by later ones, so the reference returned stays good. A
    // key added here is both read and written, and a file without it may then count as partly
    // read.
    static const std::array<Key, 11> table{
        Key{ProgrammeSection, "Start",
            [](const Programme& p) { return p.start == ProgrammeStart::WhereEnded ? 1 : 0; },
            [](Programme& p, int v) {
                // The start is assigned before the value is judged: a 2 sets OwnRad and is then
                // refused, and parseProgramme puts the default in afterwards.
                p.start = v == 1 ? ProgrammeStart::WhereEnded : ProgrammeStart::OwnRad;
                return v == 0 || v == 1;
            }},
        Key{ProgrammeSection, "StepBack", [](const Programme& p) { return p.stepBackSeconds; },
            [](Programme& p, int v) {
                if (!timeOfDay(v))
                    return false;
                p.stepBackSeconds = v;
                return true;
            }},
        Key{"Timer settings", "PDA", [](const Programme& p) { return p.practice.radSeconds; },
            [](Programme& p, int v) {
                if (!timeOfDay(v))
                    return false;
                p.practice.radSeconds = v;
                return true;
            }},
        Key{"Timer settings", "ExhalationTime",
            [](const Programme& p) { return p.practice.periodSeconds; },
            [](Programme& p, int v) {
                if (!timeOfDay(v))
                    return false;
                p.practice.periodSeconds = v;
                return true;
            }},
        Key{"User", "Beginner",
            [](const Programme& p) { return p.practice.mode == PracticeMode::Beginner ? 1 : 0; },
            [](Programme& p, int v) {
                // Any number other than 0 means Beginner, so none is refused; a 5 is read as
                // Beginner and written back as 1.
                p.practice.mode = v != 0 ? PracticeMode::Beginner : PracticeMode::Experienced;
                return true;
            }},
        Key{"Switches", "Sounds", [](const Programme& p) { return p.practice.sounds ? 1 : 0; },
            [](Programme& p, int v) {
                p.practice.sounds = v != 0;
                return true;
            }},
        // The session's and the lengthening's values mean something only together: each is
        // taken in as it stands, and the whole is checked once all are in.
        Key{"Session", "Unit",
            [](const Programme& p) { return static_cast<int>(p.practice.length.unit); },
            [](Programme& p, int v) {
                // The number may name no unit at this point. It is only carried in the enum until
                // keepWhole turns it back into an int and has SessionLength::of judge it.
                p.practice.length.unit = static_cast<SessionLength::Unit>(v);
                return true;
            }},
        Key{"Session", "Amount", [](const Programme& p) { return p.practice.length.amount; },
            [](Programme& p, int v) {
                p.practice.length.amount = v;
                return true;
            }},
        Key{"Lengthening", "Step", [](const Programme& p) { return p.practice.lengthening.step; },
            [](Programme& p, int v) {
                p.practice.lengthening.step = v;
                return true;
            }},
        Key{"Lengthening", "EveryActs",
            [](const Programme& p) { return p.practice.lengthening.everyActs; },
            [](Programme& p, int v) {
                p.practice.lengthening.everyActs = v;
                return true;
            }},
        Key{"Lengthening", "Target",
            [](const Programme& p) { return p.practice.lengthening.target; },
            [](Programme& p, int v) {
                p.practice.lengthening.target = v;
                return true;
            }},
    };
    return table;
}

// The session and the lengthening as they are kept, or off where what was read is no length or
// no lengthening; false then, unless it was off as read.
bool keepWhole(Practice& practice)
{
    const SessionLength length =
        SessionLength::of(static_cast<int>(practice.length.unit), practice.length.amount);
    const Lengthening lengthening = Lengthening::of(
        practice.lengthening.step, practice.lengthening.everyActs, practice.lengthening.target);
    // Worked out before the practice is overwritten below, since it needs the unit and the step as
    // read. With a step of 0 the lengthening counts as whole whatever EveryActs and Target say;
    // with a step of 5 that Lengthening::of turns into off, it does not.
    const bool whole = (!length.isOff() || practice.length.unit == SessionLength::Unit::Off) &&
                       (!lengthening.isOff() || practice.lengthening.step == 0);
    practice.length = length;
    practice.lengthening = lengthening;
    return whole;
}

// A value's text as it stands, a byte-order mark at its start included: the toolkit's own
// conversion drops one there, and a name read so would not be the name written back.
QString wholeText(const std::string& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

} // namespace

ProgrammeReading parseProgramme(const std::string& bytes)
{
    // A NUL is valid UTF-8, so the encoding check alone would let it through and it needs a search
    // of its own.
    if (bytes.find('\0') != std::string::npos || !QUtf8StringView(bytes).isValidUtf8())
        return {std::nullopt, TextOffset::NotAProgrammeFile};
    const IniDocument ini(bytes);
    const std::optional<std::string> name = ini.value(ProgrammeSection, "Name");
    if (!name)
        return {std::nullopt, TextOffset::ProgrammeNoName};
    Programme programme;
    programme.name = wholeText(*name);
    // The refusal is itself a text offset, handed on as the reason; without a usable name none of
    // the other values is looked at.
    if (const std::optional<int> refused = whyProgrammeNameRefused(programme.name))
        return {std::nullopt, *refused};
    // A Russian name that is refused is left out without marking the programme as partly read,
    // unlike a bad value further down.
    const QString russian = wholeText(ini.value(ProgrammeSection, "RussianName").value_or(""));
    if (!whyProgrammeNameRefused(russian))
        programme.russianName = russian;
    // A Since that is there but holds no text is passed over, and the programme is not marked for
    // it.
    if (const std::optional<std::string> since = ini.value(ProgrammeSection, "Since");
        since && !since->empty()) {
        if (const std::optional<QDateTime> moment = parseJournalTime(*since))
            programme.since = *moment;
        else
            programme.partlyRead = true;
    }
    const Programme defaults;
    for (const Key& key : keys()) {
        // A missing key goes the same way as an unreadable one: its text is taken as empty and the
        // parser decides.
        const std::optional<int> value =
            parseIniInteger(ini.value(key.section, key.name).value_or(std::string()));
        if (!value || !key.read(programme, *value)) {
            // The default goes in through the key's own `read`, which also undoes whatever a
            // refused value left behind.
            key.read(programme, key.value(defaults));
            programme.partlyRead = true;
        }
    }
    // Has to follow the loop, because unit and amount, and the three lengthening values, arrive in
    // separate turns of it.
    if (!keepWhole(programme.practice))
        programme.partlyRead = true;
    // A programme saved before there were lead-ins has none, which is no fault of its file.
    if (const std::optional<std::string> text = ini.value(LeadInSection, LeadInKey)) {
        const std::optional<int> seconds = parseIniInteger(*text);
        if (seconds && isLeadIn(*seconds))
            programme.practice.leadInSeconds = *seconds;
        else
            programme.partlyRead = true;
    }
    return {programme, {}};
}

std::string withProgramme(std::string bytes, const Programme& programme)
{
    IniDocument ini(std::move(bytes));
    ini.setValue(ProgrammeSection, "Name", programme.name.toStdString());
    if (!programme.russianName.isEmpty())
        ini.setValue(ProgrammeSection, "RussianName", programme.russianName.toStdString());
    // A moment that did not read is taken out, as a value out of range takes its default.
    if (programme.since.isValid() || ini.value(ProgrammeSection, "Since"))
        ini.setValue(ProgrammeSection, "Since",
                     programme.since.isValid() ? journalTimeText(programme.since) : "");
    // Every key of the table is written, defaults included, so a value that could not be read is
    // replaced in the file by the default that stood in for it.
    for (const Key& key : keys())
        ini.setValue(key.section, key.name, std::to_string(key.value(programme)));
    // A programme without a lead-in adds no key, but a key already there is still set: were a 10
    // in the file left alone when the lead-in is now 0, the next reading would bring the 10 back.
    if (programme.practice.leadInSeconds > 0 || ini.value(LeadInSection, LeadInKey))
        ini.setValue(LeadInSection, LeadInKey, std::to_string(programme.practice.leadInSeconds));
    return ini.bytes();
}

ProgrammeReading readProgrammeFile(const QString& path, bool shipped)
{
    RegularFile file(path);
    const std::optional<std::string> bytes = file.readAll(LargestProgrammeFile);
    if (!bytes)
        return {std::nullopt, file.failure()};
    ProgrammeReading reading = parseProgramme(*bytes);
    if (reading.programme) {
        reading.programme->path = path;
        reading.programme->shipped = shipped;
    }
    return reading;
}

void writeProgrammeFile(const QString& path, const Programme& programme)
{
    std::string old;
    // Where no file is there yet, the keys are put into empty text.
    if (RegularFile file(path); !file.missing()) {
        std::optional<std::string> bytes = file.readAll(LargestProgrammeFile);
        // A file that is there but cannot be read stops the write; going on with empty text would
        // replace it and lose its other contents.
        if (!bytes)
            throw EFileError(TextOffset::UnableToWrite, path, file.failure());
        old = std::move(*bytes);
    }
    // The failure comes back as a value and is thrown here, for ProgrammeKeeper::written to catch
    // and tell the user.
    if (const auto failure = writeWholeFile(path, withProgramme(std::move(old), programme)))
        throw EFileError(TextOffset::UnableToWrite, path, *failure);
}
