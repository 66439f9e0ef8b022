// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// An INI file held as its bytes, read and edited as the profile API reads and edits such files:
// section and key names match whatever their letter case; the first section of a name, and the
// first key of a name within it, are the ones that count. An edit replaces only the value text
// of one key line, or adds a line; every other byte of the file stays as it was, line ends,
// comments, unknown lines and bytes no reader understands included.
class IniDocument
{
public:
    explicit IniDocument(std::string bytes = {});

    // The value of `key` in `section`, without the blanks around it; nothing when the section or
    // the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Puts `text` in place of the value of `key` in `section`. A missing key is added at the end
    // of its section, a missing section at the end of the file, in the file's own line ends.
    // `text` is one line without blanks at its ends.
    void setValue(std::string_view section, std::string_view key, std::string_view text);

    const std::string& bytes() const { return m_bytes; }

private:
    // Where the key line of `key` stands, or where it would be added.
    struct Place;
    Place find(std::string_view section, std::string_view key) const;
    std::string_view lineEnd() const;

    std::string m_bytes;
};
