// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include <QString>

#include "core/exception.h"

// Puts `bytes` at `path` in one step: the file there is replaced whole, or left as it was when
// anything fails (a full disk, a read-only folder). The reason when it failed.
std::optional<EFileError::Reason> writeWholeFile(const QString& path, std::string_view bytes);
