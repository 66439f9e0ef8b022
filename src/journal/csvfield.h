// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// A text as one field of a comma-separated line: as it stands where it holds no comma, quote or
// line break, else between quotes with each quote doubled, so that it reads back whole.
std::string csvField(std::string_view text);

// The field at the start of `text`, its quotes undone, and `text` moved past it (to its comma or
// its line end, which stay). A quoted field may hold line breaks, but no more than LongestQuoted
// bytes, so that one stray quote never swallows the lines after it. Nothing when a quote opens a
// field and does not close within them, or is followed by anything but a comma or a line end.
inline constexpr std::size_t LongestQuoted = 4096;
std::optional<std::string> takeCsvField(std::string_view& text);
