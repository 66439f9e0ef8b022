// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/inidocument.h"

#include <algorithm>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

// [begin, end) of `text` within `line` once the blanks around it are taken off; an empty span
// stays where the text would begin.
struct Span
{
    std::size_t begin = 0;
    std::size_t end = 0;
};

Span trimmed(std::string_view line, std::size_t begin, std::size_t end)
{
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;
    return {begin, end};
}

// One line of the file, as offsets into it: its text, and the start of the next line.
struct Line
{
    std::size_t begin = 0;
    std::size_t end = 0;  // before the '\n'
    std::size_t next = 0; // after the '\n', or the end of the file
    bool terminated() const { return next > end; }
};

enum class Kind { Other, Section, Key };

// What a line says: a section header "[name]" (up to its last ']'), a key line "name=value", or
// anything else. A header without its ']' is no header.
struct Parsed
{
    Kind kind = Kind::Other;
    std::string_view name;
    Span value; // absolute offsets into the file, for a key line
};

Parsed parse(std::string_view bytes, const Line& line)
{
    std::size_t begin = line.begin;
    if (begin == 0 && bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        begin = ByteOrderMark.size();
    const Span text = trimmed(bytes, begin, std::max(begin, line.end));
    const std::string_view content = bytes.substr(text.begin, text.end - text.begin);
    if (!content.empty() && content.front() == '[') {
        const std::size_t close = content.rfind(']');
        if (close != std::string_view::npos) {
            const Span name = trimmed(content, 1, close);
            return {Kind::Section, content.substr(name.begin, name.end - name.begin), {}};
        }
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return {};
    const Span name = trimmed(content, 0, equals);
    // The value's blanks go, and the CRs of the line's end; a CR before the value is no blank
    // but text of the value, so that a value written in its place never follows a CR.
    Span value{text.begin + equals + 1, line.end};
    while (value.begin < value.end && isBlank(bytes[value.begin]) && bytes[value.begin] != '\r')
        ++value.begin;
    while (value.end > value.begin && isBlank(bytes[value.end - 1]))
        --value.end;
    return {Kind::Key, content.substr(name.begin, name.end - name.begin), value};
}

template <class Visit> void forEachLine(std::string_view bytes, Visit visit)
{
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        const std::size_t newline = bytes.find('\n', begin);
        const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
        const Line line{begin, end, newline == std::string_view::npos ? end : end + 1};
        if (!visit(line))
            return;
        begin = line.next;
    }
}

} // namespace

struct IniDocument::Place
{
    bool sectionFound = false;
    bool keyFound = false;
    Span value;               // the key's value, when found
    std::size_t insertAt = 0; // where a missing key's line goes, when its section is there
    bool insertAfterUnterminated = false; // that place follows a last line without its '\n'
};

IniDocument::IniDocument(std::string bytes) : m_bytes(std::move(bytes)) {}

IniDocument::Place IniDocument::find(std::string_view section, std::string_view key) const
{
    Place place;
    bool inSection = false;
    forEachLine(m_bytes, [&](const Line& line) {
        const Parsed parsed = parse(m_bytes, line);
        if (parsed.kind == Kind::Section) {
            if (inSection)
                return false; // the first section of the name ends here
            if (sameName(parsed.name, section)) {
                inSection = place.sectionFound = true;
                place.insertAt = line.next;
                place.insertAfterUnterminated = !line.terminated();
            }
            return true;
        }
        if (!inSection)
            return true;
        if (parsed.kind == Kind::Key && sameName(parsed.name, key)) {
            place.keyFound = true;
            place.value = parsed.value;
            return false;
        }
        // A new key goes after the section's last line that says something, before the blank
        // lines that set the next section apart.
        if (trimmed(m_bytes, line.begin, line.end).begin != line.end) {
            place.insertAt = line.next;
            place.insertAfterUnterminated = !line.terminated();
        }
        return true;
    });
    return place;
}

std::string_view IniDocument::lineEnd() const
{
    const std::size_t newline = m_bytes.find('\n');
    return newline != std::string::npos && newline > 0 && m_bytes[newline - 1] == '\r' ? "\r\n"
                                                                                       : "\n";
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const Place place = find(section, key);
    if (!place.keyFound)
        return std::nullopt;
    return m_bytes.substr(place.value.begin, place.value.end - place.value.begin);
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view text)
{
    const Place place = find(section, key);
    if (place.keyFound) {
        m_bytes.replace(place.value.begin, place.value.end - place.value.begin, text);
        return;
    }
    const std::string_view eol = lineEnd();
    std::string keyLine(key);
    keyLine += '=';
    keyLine += text;
    // A last line left without its end gets one; a CR already there is the start of it.
    const auto ending = [this, eol](std::size_t at) {
        return eol == "\r\n" && at > 0 && m_bytes[at - 1] == '\r' ? std::string_view("\n") : eol;
    };
    if (place.sectionFound) {
        const std::string added = place.insertAfterUnterminated
                                      ? std::string(ending(place.insertAt)) + keyLine
                                      : keyLine + std::string(eol);
        m_bytes.insert(place.insertAt, added);
        return;
    }
    if (!m_bytes.empty() && m_bytes.back() != '\n')
        m_bytes += ending(m_bytes.size());
    m_bytes += '[';
    m_bytes += section;
    m_bytes += ']';
    m_bytes += eol;
    m_bytes += keyLine;
    m_bytes += eol;
}
