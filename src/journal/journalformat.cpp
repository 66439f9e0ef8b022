// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "core/timevalue.h"
#include "journal/csvfield.h"
#include "journal/tenths.h"

namespace {

constexpr std::string_view BeginnerName = "beginner";
constexpr std::string_view ExperiencedName = "experienced";
// The fields every line has, those of the length and the end after them, the RAD at the start
// after those, and the RAD reached after it; the programme's name, the only field that may be
// quoted, follows them.
constexpr int RequiredFields = 6;
constexpr int EndedFields = 8;
constexpr int StartedFields = 9;
constexpr int FieldCount = 10;

constexpr std::array<std::pair<ExerciseEnd, std::string_view>, 4> EndNames{{
    {ExerciseEnd::Stop, "stop"},
    {ExerciseEnd::CueFailure, "cue"},
    {ExerciseEnd::Close, "close"},
    {ExerciseEnd::Length, "length"},
}};

// A whole number of digits only, within [0, max]. One of up to 18 digits, as every field a program
// writes is, is read by hand: a long journal's reading is mostly this.
template <typename Number> std::optional<Number> wholeNumber(std::string_view text, Number max)
{
    if (!text.empty() && text.size() <= 18) {
        long long read = 0;
        for (const char c : text) {
            if (c < '0' || c > '9')
                return std::nullopt;
            read = read * 10 + (c - '0');
        }
        if (read > static_cast<long long>(max))
            return std::nullopt;
        return static_cast<Number>(read);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc{} ||
        end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

// The digits at `text[at]`, `count` of them, as a number; nothing where any is no digit.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A moment read, and its date where it was written.
struct Moment
{
    QDateTime time;
    QDate date;
};

// A moment in the very shape the program writes, "2026-12-16T07:30:05+03:00", read without
// Qt's general reader, which takes most of a long journal's reading; nothing for any other
// shape, which that reader then reads as ever.
std::optional<Moment> writtenTime(std::string_view text)
{
    constexpr std::string_view Shape = "dddd-dd-ddTdd:dd:dd+dd:dd";
    if (text.size() != Shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < Shape.size(); ++i)
        if (Shape[i] != 'd' && Shape[i] != '+' && text[i] != Shape[i])
            return std::nullopt;
    const char sign = text[19];
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    const auto offsetHours = digitsAt(text, 20, 2);
    const auto offsetMinutes = digitsAt(text, 23, 2);
    // An hour of 24, a leap second, an offset of 14 hours or more: the general reader's to say.
    if ((sign != '+' && sign != '-') || !year || !month || !day || !hour || !minute || !second ||
        !offsetHours || !offsetMinutes || *hour > 23 || *minute > 59 || *second > 59 ||
        *offsetHours > 13 || *offsetMinutes > 59)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    const QTime time(*hour, *minute, *second);
    const int offset = (sign == '-' ? -1 : 1) * (*offsetHours * 3600 + *offsetMinutes * 60);
    // UTC for a zero offset, as the general reader has it; made so at once, it keeps its moment
    // within itself, where one made with an offset of zero holds it on the heap.
    return Moment{offset == 0 ? QDateTime(date, time, Qt::UTC)
                              : QDateTime(date, time, Qt::OffsetFromUTC, offset),
                  date};
}

std::optional<Moment> momentOf(std::string_view text)
{
    if (std::optional<Moment> written = writtenTime(text))
        return written;
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text.data(), qsizetype(text.size())),
                                           Qt::ISODate);
    // An offset of seconds (a local mean time before time zones, for a time written without
    // one) cannot be written back as it was read.
    if (!time.isValid() || time.offsetFromUtc() % 60 != 0)
        return std::nullopt;
    // Whole seconds are kept; a hand-written fraction is dropped, as the time would be written
    // back.
    time = time.addMSecs(-time.time().msec());
    return Moment{time, time.date()};
}

// The first FieldCount fields of a line, and what follows the comma after them: the programme's
// field, and those a later version may add, which are neither split nor kept.
struct Fields
{
    std::array<std::string_view, FieldCount> field;
    int count = 0;
    std::optional<std::string_view> rest;
};

Fields fieldsOf(std::string_view line)
{
    // One pass over the line's bytes: its fields are a few bytes each, too short to look for
    // each comma apart.
    Fields fields;
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] != ',')
            continue;
        fields.field[std::size_t(fields.count++)] = line.substr(start, at - start);
        start = at + 1;
        if (fields.count == FieldCount) {
            fields.rest = line.substr(start);
            return fields;
        }
    }
    fields.field[std::size_t(fields.count++)] = line.substr(start);
    return fields;
}

// Where the record that opens `text` ends, of which `fields` are those of its first line: at its
// line end, `lineEnd`, or past the line breaks a quoted programme's name holds.
std::size_t recordEnd(std::string_view text, const Fields& fields, std::size_t lineEnd)
{
    if (!fields.rest || !fields.rest->starts_with('"'))
        return lineEnd;
    std::string_view rest = text.substr(std::size_t(fields.rest->data() - text.data()));
    if (!takeCsvField(rest))
        return lineEnd;
    return text.find('\n', text.size() - rest.size());
}

// The fields after the programme's, `rest` starting at the comma before them: the heart's, the
// pause and the note. One that does not read is none; what follows the note is a later version's.
void tailOf(std::string_view rest, JournalEntry& entry)
{
    const auto next = [&rest]() -> std::optional<std::string_view> {
        if (!rest.starts_with(','))
            return std::nullopt;
        rest.remove_prefix(1);
        const auto comma = rest.find(',');
        const std::string_view field = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma);
        return field;
    };
    std::optional<double> HeartFacts::*heart[] = {&HeartFacts::meanRate, &HeartFacts::meanSwing,
                                                  &HeartFacts::rmssd};
    for (auto field : heart) {
        const std::optional<std::string_view> text = next();
        if (!text)
            return;
        entry.heart.*field = parseTenths(*text);
    }
    const std::optional<std::string_view> paused = next();
    if (!paused)
        return;
    entry.pausedSeconds = wholeNumber(*paused, LongestExerciseSeconds).value_or(0);
    if (!rest.starts_with(','))
        return;
    rest.remove_prefix(1);
    if (const std::optional<std::string> note = takeCsvField(rest))
        entry.note = QString::fromStdString(*note);
}

std::optional<JournalEntry> entryOf(const Fields& fields, QDate today, ProgrammeNames& names)
{
    if (fields.count < RequiredFields)
        return std::nullopt;
    const auto& field = fields.field;
    JournalEntry entry;
    const std::optional<Moment> start = momentOf(field[0]);
    if (!start || start->date > today.addDays(DaysAheadAllowed))
        return std::nullopt;
    entry.start = start->time;
    if (field[1] == BeginnerName)
        entry.mode = PracticeMode::Beginner;
    else if (field[1] == ExperiencedName)
        entry.mode = PracticeMode::Experienced;
    else
        return std::nullopt;
    const auto rad = wholeNumber(field[2], SecondsPerDay - 1);
    const auto period = wholeNumber(field[3], SecondsPerDay - 1);
    const auto duration = wholeNumber(field[4], LongestExerciseSeconds);
    const auto acts = wholeNumber(field[5], std::numeric_limits<long long>::max());
    if (!rad || !period || !duration || !acts)
        return std::nullopt;
    entry.radSeconds = *rad;
    entry.periodSeconds = *period;
    entry.durationSeconds = *duration;
    entry.actsCompleted = *acts;
    if (fields.count >= EndedFields) {
        const auto end = std::find_if(EndNames.begin(), EndNames.end(),
                                      [&](const auto& name) { return name.second == field[7]; });
        const auto length = SessionLength::fromJournalText(std::string(field[6]));
        if (end != EndNames.end() && length) {
            entry.end = end->first;
            entry.length = *length;
        }
    }
    // Each written only after those before it, as the line would be written back.
    if (entry.end && fields.count >= StartedFields)
        entry.radStartSeconds = wholeNumber(field[8], SecondsPerDay - 1);
    if (entry.radStartSeconds && fields.count >= FieldCount)
        entry.radReachedSeconds = wholeNumber(field[9], SecondsPerDay - 1);
    if (entry.radReachedSeconds && fields.rest) {
        std::string_view rest = *fields.rest;
        const std::optional<std::string> programme = takeCsvField(rest);
        if (!programme)
            return std::nullopt;
        // One text for each name, shared by all its exercises.
        if (!programme->empty()) {
            auto name = names.find(*programme);
            if (name == names.end())
                name = names.emplace(*programme, QString::fromStdString(*programme)).first;
            entry.programme = name->second;
        }
        tailOf(rest, entry);
    }
    return entry;
}

} // namespace

std::string journalTimeText(const QDateTime& time)
{
    // Written by hand rather than by Qt's ISO form, which writes a zero offset as "Z": the
    // offset is always there, in one shape.
    const int offset = time.offsetFromUtc();
    const int offsetMinutes = (offset < 0 ? -offset : offset) / 60;
    const QString text = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
                         QChar(offset < 0 ? '-' : '+') +
                         QStringLiteral("%1:%2")
                             .arg(offsetMinutes / 60, 2, 10, QChar('0'))
                             .arg(offsetMinutes % 60, 2, 10, QChar('0'));
    return text.toStdString();
}

std::optional<QDateTime> parseJournalTime(std::string_view text)
{
    const std::optional<Moment> moment = momentOf(text);
    return moment ? std::optional<QDateTime>(moment->time) : std::nullopt;
}

std::string journalLine(const JournalEntry& entry)
{
    std::string line = journalTimeText(entry.start);
    line += ',';
    line += entry.mode == PracticeMode::Experienced ? ExperiencedName : BeginnerName;
    const long long numbers[] = {entry.radSeconds, entry.periodSeconds, entry.durationSeconds,
                                 entry.actsCompleted};
    for (long long number : numbers) {
        line += ',';
        line += std::to_string(number);
    }
    if (entry.end) {
        line += ',';
        line += entry.length.journalText();
        line += ',';
        for (const auto& [end, name] : EndNames)
            if (end == *entry.end)
                line += name;
        if (entry.radStartSeconds) {
            line += ',';
            line += std::to_string(*entry.radStartSeconds);
            if (entry.radReachedSeconds) {
                line += ',';
                line += std::to_string(*entry.radReachedSeconds);
                // After the RAD reached, in groups: the programme, the heart's three, the pause
                // and the note. Each group is written where it or one after it has something to
                // say, so that a line says no more than its exercise did.
                const std::vector<std::vector<std::string>> groups{
                    {csvField(entry.programme.toStdString())},
                    {tenthsText(entry.heart.meanRate), tenthsText(entry.heart.meanSwing),
                     tenthsText(entry.heart.rmssd)},
                    {entry.pausedSeconds > 0 ? std::to_string(entry.pausedSeconds) : std::string()},
                    {csvField(entry.note.toStdString())}};
                const auto says = [](const std::vector<std::string>& group) {
                    return std::any_of(group.begin(), group.end(),
                                       [](const std::string& field) { return !field.empty(); });
                };
                const auto last = std::find_if(groups.rbegin(), groups.rend(), says);
                for (auto group = groups.begin(); group != last.base(); ++group)
                    for (const std::string& field : *group) {
                        line += ',';
                        line += field;
                    }
            }
        }
    }
    line += '\n';
    return line;
}

JournalContents parseJournal(std::string_view text, QDate today)
{
    JournalContents contents;
    parseJournalInto(text, today, contents);
    return contents;
}

void parseJournalInto(std::string_view text, QDate today, JournalContents& contents)
{
    // Room for an exercise a line, made at once rather than as the list grows; growing by half
    // at least, as the list would, where it is read piece by piece.
    const std::size_t wanted =
        contents.entries.size() + std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    if (wanted > contents.entries.capacity())
        contents.entries.reserve(std::max(wanted, contents.entries.capacity() * 3 / 2));
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        Fields fields = fieldsOf(text.substr(0, lineEnd));
        const std::size_t end = recordEnd(text, fields, lineEnd);
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A file edited on another system may end its lines in CR LF.
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf)
            line.remove_suffix(1);
        if (line.empty())
            continue;
        // Split again only where the record runs past its first line, or loses its CR.
        if (end != lineEnd || crlf)
            fields = fieldsOf(line);
        if (fields.field[0] == "start")
            continue;
        if (auto entry = end != std::string_view::npos
                             ? entryOf(fields, today, contents.programmeNames)
                             : std::nullopt) {
            contents.weigh(*entry);
            contents.entries.push_back(std::move(*entry));
        } else
            ++contents.skippedLines;
    }
}
