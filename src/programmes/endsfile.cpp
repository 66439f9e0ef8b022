// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/endsfile.h"

#include <algorithm>
#include <charconv>

#include <QCryptographicHash>

#include "core/regularfile.h"
#include "core/timevalue.h"
#include "journal/csvfield.h"
#include "journal/journalfile.h"
#include "journal/journalformat.h"

namespace {

// Writes where programmes ended as a small text, reads it back, and brings it up to date with the
// journal. The text goes through parseEndsFile to readEndsOn, and is to be written again by
// endsFileText where `changed` is set. Both ways of reading the journal, on from the mark or
// whole, rest on markIn: it proves that the old bytes are still there and sets how far the new
// mark reaches. Only whole lines are taken in, so a line still being written waits for a later
// reading.
constexpr std::string_view MarkName = "journal";
constexpr std::string_view EndsHeader = "rad_seconds,start,programme";
// What of the journal the mark's hash is made of: the bytes before it, a line or two.
constexpr long long HashedBytes = 256;

// `bytes` is the journal from its byte `from` on; the mark after its last whole line.
JournalMark markIn(std::string_view bytes, long long from)
{
    // Without a newline `end` is 0, and the mark stays at `from` with the hash of no bytes.
    const std::size_t newline = bytes.rfind('\n');
    const std::size_t end = newline == std::string_view::npos ? 0 : newline + 1;
    // With `from` 1000 and the last newline at index 289, `end` is 290 and `begin` 34: the mark is
    // byte 1290, and the hash covers bytes 1034 to 1289. `bytes` must reach that far back, or
    // start at the journal's beginning, for two hashes of the same place to agree.
    const std::size_t begin = end > std::size_t(HashedBytes) ? end - HashedBytes : 0;
    return {from + static_cast<long long>(end),
            QCryptographicHash::hash(QByteArrayView(bytes.data() + begin, qsizetype(end - begin)),
                                     QCryptographicHash::Sha256)
                .toHex()};
}

// Cuts the first line off `text` and gives it without its line end, LF or CRLF. A last line
// without a newline takes all that is left.
std::string_view takeLine(std::string_view& text)
{
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The name's field as the file gives it; nothing where a reader would not take it back: a quoted
// field longer than any it reads. A name read from bytes that are not UTF-8 grows as each such
// byte becomes a replacement character of three, and no programme has so long a name.
std::optional<std::string> nameField(const QString& name)
{
    std::string field = csvField(name.toStdString());
    if (field.front() == '"' && field.size() > LongestQuoted + 1)
        return std::nullopt;
    return field;
}

std::optional<long long> number(std::string_view digits)
{
    long long value = 0;
    // from_chars stops at the first character that is no digit, so `end` must be the end of the
    // field: "12a" is refused, as are an empty field and a number too large.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::string endsFileText(const KeptEnds& kept)
{
    std::string text(MarkName);
    text += ',' + std::to_string(kept.mark.bytes) + ',' + kept.mark.hash.toStdString() + '\n';
    text += EndsHeader;
    text += '\n';
    for (const auto& [name, end] : kept.ends) {
        // A name that would not read back is left out, and the other lines are still written.
        if (const std::optional<std::string> field = nameField(name))
            text += std::to_string(end.radSeconds) + ',' + journalTimeText(end.began) + ',' +
                    *field + '\n';
    }
    return text;
}

std::optional<KeptEnds> parseEndsFile(std::string_view text)
{
    KeptEnds kept;
    // journal,BYTES,HASH
    std::string_view mark = takeLine(text);
    const std::size_t first = mark.find(',');
    const std::size_t second = mark.find(',', first == std::string_view::npos ? 0 : first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos ||
        mark.substr(0, first) != MarkName)
        return std::nullopt;
    const std::optional<long long> bytes = number(mark.substr(first + 1, second - first - 1));
    const std::string_view hash = mark.substr(second + 1);
    // The hash is compared byte for byte with what toHex gives, so only 64 lowercase digits will
    // do. The last test also takes the header off `text`, leaving the entries for the loop.
    if (!bytes || hash.size() != 64 ||
        !std::all_of(hash.begin(), hash.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }) ||
        takeLine(text) != EndsHeader)
        return std::nullopt;
    kept.mark = {*bytes, QByteArray(hash.data(), qsizetype(hash.size()))};
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        const std::size_t firstComma = text.find(',');
        const std::size_t secondComma =
            firstComma == std::string_view::npos ? firstComma : text.find(',', firstComma + 1);
        std::optional<std::string> name;
        std::optional<long long> rad;
        std::optional<QDateTime> began;
        // Both commas must lie within this line, or a short line would borrow fields from the
        // next. On a last line without a newline `lineEnd` is npos, larger than any position.
        if (secondComma != std::string_view::npos && secondComma < lineEnd) {
            rad = number(text.substr(0, firstComma));
            began = parseJournalTime(text.substr(firstComma + 1, secondComma - firstComma - 1));
            text.remove_prefix(secondComma + 1);
            name = takeCsvField(text);
        }
        // Whatever is left of the line goes with it.
        const std::size_t rest = text.find('\n');
        text.remove_prefix(rest == std::string_view::npos ? text.size() : rest + 1);
        // The upper limit also keeps the cast to int from losing anything. Where a name comes
        // twice, the later line replaces the earlier.
        if (rad && *rad < SecondsPerDay && began && name && !name->empty()) {
            const QString read = QString::fromStdString(*name);
            if (nameField(read))
                kept.ends[read] = {int(*rad), *began};
        }
    }
    return kept;
}

EndsReading readEndsOn(std::optional<KeptEnds> kept, const QString& journalPath, QDate today)
{
    RegularFile journal(journalPath);
    if (journal.missing()) {
        // No record: nothing ended anywhere.
        EndsReading reading{{{}, markIn({}, 0)}, false};
        // A missing journal is a change only the first time; after that the kept mark and ends are
        // already these.
        reading.changed = !kept || *kept != reading.kept;
        return reading;
    }
    const std::optional<long long> size = journal.size();
    if (!size)
        return {kept.value_or(KeptEnds{}), false};
    // A mark beyond the journal's size means that the journal was cut back, and it is read whole.
    if (kept && kept->mark.bytes <= *size) {
        // A mark at 1234 is read from byte 978, one at 100 from byte 0: just enough to make the
        // mark's hash again.
        const long long from = std::max(0LL, kept->mark.bytes - HashedBytes);
        const std::optional<std::string> bytes = journal.readAll(LargestJournal, from);
        // Cut back since its size was looked at, it is read whole below.
        if (bytes && bytes->size() >= std::size_t(kept->mark.bytes - from)) {
            const std::string_view known(bytes->data(), std::size_t(kept->mark.bytes - from));
            // The position is compared too: if the byte before the mark is no longer a newline,
            // markIn ends earlier and the marks differ.
            if (markIn(known, from) == kept->mark) {
                const std::string_view added = std::string_view(*bytes).substr(known.size());
                const JournalMark mark = markIn(*bytes, from);
                // Nothing, or only part of a line, has been added.
                if (mark == kept->mark)
                    return {std::move(*kept), false};
                // With the mark at 1234 and 90 bytes added, the last newline being the 80th, the
                // new mark is 1314 and 80 bytes are parsed.
                takeInEnds(
                    kept->ends,
                    parseJournal(added.substr(0, std::size_t(mark.bytes - kept->mark.bytes)), today)
                        .entries);
                kept->mark = mark;
                return {std::move(*kept), true};
            }
        }
    }
    const std::optional<std::string> bytes = journal.readAll(LargestJournal);
    if (!bytes)
        return {kept.value_or(KeptEnds{}), false};
    const JournalMark mark = markIn(*bytes, 0);
    EndsReading reading;
    // Begun from empty ends, so nothing that only `kept` held lives on here.
    takeInEnds(
        reading.kept.ends,
        parseJournal(std::string_view(*bytes).substr(0, std::size_t(mark.bytes)), today).entries);
    reading.kept.mark = mark;
    reading.changed = !kept || *kept != reading.kept;
    return reading;
}
