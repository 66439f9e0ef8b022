// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "sound/cue.h"

// The cue's file name, as the toolkit takes it.
QString cueFile(Cue cue);

// Whether every cue file is a regular file in `folder`, the folder the cues are played from.
bool cueFilesPresent(const QString& folder);
