// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileInfo>
#include <QStringList>

#include "core/exception.h"
#include "sound/cueplayer.h"
#include "texts/texttable.h"

// Plays nothing: remembers the file names it was asked for, and fails when told to.
class RecordingCuePlayer : public CuePlayer
{
public:
    bool play(const QString& path) override
    {
        paths << path;
        names << QFileInfo(path).fileName();
        if (unloadable)
            throw EFileError(TextOffset::UnableToLoad, path);
        return !fail && !missing.contains(names.last());
    }
    void setStreamName(const QString& name) override { streamName = name; }

    QStringList paths;
    QStringList names;
    bool fail = false;       // every cue fails
    QStringList missing;     // these cues fail
    bool unloadable = false; // every cue throws, as when the sound module cannot be loaded
    QString streamName;      // what the desktop's volume settings would call the cues
};
