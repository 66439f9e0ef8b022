// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

// The longest name a programme may have, in characters.
inline constexpr int LongestProgrammeName = 100;

// Why `name` cannot name a programme, as the offset of the text that says so; nothing when it
// can. A name is one line of text without blanks at its ends: no control character (a NUL, a
// line break), no character drawn as nothing (a zero-width space, a byte-order mark, a direction
// mark), no slash or backslash, not only dots, and not longer than LongestProgrammeName.
std::optional<int> whyProgrammeNameRefused(const QString& name);
// The text of that offset, in the language of `base`.
QString programmeNameRefusal(int offset, int base);

// The file name, without its folder and its ".ini", that a programme of `name` is first saved
// under: its letters, digits, hyphens and underscores, each run of other characters one blank,
// at most 64 characters; "programme" where nothing is left. It names no other folder, and no
// file a shell or a file manager would take for anything else.
QString programmeFileBase(const QString& name);
