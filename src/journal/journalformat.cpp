#include "journal/journalformat.h"

#include <charconv>
#include <limits>
#include <optional>

#include "core/timevalue.h"

namespace {

constexpr std::string_view BeginnerName = "beginner";
constexpr std::string_view ExperiencedName = "experienced";
constexpr int FieldCount = 6;

// A whole number of digits only, within [0, max].
template <typename Number> std::optional<Number> wholeNumber(std::string_view text, Number max)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc{} ||
        end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

std::optional<JournalEntry> entryOf(const std::vector<std::string_view>& fields)
{
    if (fields.size() < FieldCount)
        return std::nullopt;
    JournalEntry entry;
    entry.start = QDateTime::fromString(
        QString::fromLatin1(fields[0].data(), qsizetype(fields[0].size())), Qt::ISODate);
    if (!entry.start.isValid())
        return std::nullopt;
    // The journal keeps whole seconds; a hand-written fraction is dropped, as the line would be
    // written back.
    entry.start = entry.start.addMSecs(-entry.start.time().msec());
    if (fields[1] == BeginnerName)
        entry.mode = PracticeMode::Beginner;
    else if (fields[1] == ExperiencedName)
        entry.mode = PracticeMode::Experienced;
    else
        return std::nullopt;
    const auto rad = wholeNumber(fields[2], SecondsPerDay - 1);
    const auto period = wholeNumber(fields[3], SecondsPerDay - 1);
    const auto duration = wholeNumber(fields[4], std::numeric_limits<long long>::max());
    const auto acts = wholeNumber(fields[5], std::numeric_limits<long long>::max());
    if (!rad || !period || !duration || !acts)
        return std::nullopt;
    entry.radSeconds = *rad;
    entry.periodSeconds = *period;
    entry.durationSeconds = *duration;
    entry.acts = *acts;
    return entry;
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

} // namespace

std::string journalLine(const JournalEntry& entry)
{
    // Written by hand rather than by Qt's ISO form, which writes a zero offset as "Z": the
    // offset is always there, in one shape.
    const int offset = entry.start.offsetFromUtc();
    const int offsetMinutes = (offset < 0 ? -offset : offset) / 60;
    const QString start = entry.start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
                          QChar(offset < 0 ? '-' : '+') +
                          QStringLiteral("%1:%2")
                              .arg(offsetMinutes / 60, 2, 10, QChar('0'))
                              .arg(offsetMinutes % 60, 2, 10, QChar('0'));
    std::string line = start.toStdString();
    line += ',';
    line += entry.mode == PracticeMode::Experienced ? ExperiencedName : BeginnerName;
    const long long numbers[] = {entry.radSeconds, entry.periodSeconds, entry.durationSeconds,
                                 entry.acts};
    for (long long number : numbers) {
        line += ',';
        line += std::to_string(number);
    }
    line += '\n';
    return line;
}

JournalContents parseJournal(std::string_view text)
{
    JournalContents contents;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A file edited on another system may end its lines in CR LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const auto fields = fieldsOf(line);
        if (fields.front() == "start")
            continue;
        if (auto entry = entryOf(fields))
            contents.entries.push_back(*entry);
        else
            ++contents.skippedLines;
    }
    return contents;
}
