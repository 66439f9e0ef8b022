// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/csvfield.h"

// Turns a text into one comma-separated field, and takes such a field off the front of a longer
// text. For a quoted field takeCsvField first finds the closing quote, then checks what follows
// it, and only then copies the field and moves `text`, so that a failure leaves `text` where it
// was.
std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

namespace {

// Where the quoted field that opens `text` closes: the index of its closing quote, if it closes
// within the bytes a field may take.
std::optional<std::size_t> closingQuote(std::string_view text)
{
    for (std::size_t i = 1; i < text.size() && i <= LongestQuoted; ++i) {
        if (text[i] != '"')
            continue;
        // A doubled quote is content and is stepped over as a pair: in "a""b" the quotes at 2 and
        // 3 are passed, and the one at 5 closes.
        if (i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
            continue;
        }
        return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> takeCsvField(std::string_view& text)
{
    if (text.empty() || text.front() != '"') {
        const std::size_t end = std::min(text.find_first_of(",\n"), text.size());
        std::string field(text.substr(0, end));
        // Only a carriage return right before a line feed belongs to the line end; elsewhere it
        // stays in the field.
        if (!field.empty() && field.back() == '\r' && end < text.size() && text[end] == '\n')
            field.pop_back();
        text.remove_prefix(end);
        return field;
    }
    const std::optional<std::size_t> close = closingQuote(text);
    if (!close)
        return std::nullopt;
    const std::string_view after = text.substr(*close + 1);
    if (!after.empty() && after.front() != ',' && after.front() != '\n' &&
        after.substr(0, 2) != "\r\n")
        return std::nullopt;
    std::string field;
    for (std::size_t i = 1; i < *close; ++i) {
        field += text[i];
        if (text[i] == '"')
            ++i;
    }
    text.remove_prefix(*close + 1);
    // Leaves `text` at the line feed, just as after an unquoted field.
    if (text.substr(0, 2) == "\r\n")
        text.remove_prefix(1);
    return field;
}
