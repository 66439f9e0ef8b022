#pragma once

#include <QFileInfo>
#include <QStringList>

#include "sound/cueplayer.h"

// Plays nothing: remembers the file names it was asked for, and fails when told to.
class RecordingCuePlayer : public CuePlayer
{
public:
    bool play(const QString& path) override
    {
        paths << path;
        names << QFileInfo(path).fileName();
        return !fail && !missing.contains(names.last());
    }

    QStringList paths;
    QStringList names;
    bool fail = false;   // every cue fails
    QStringList missing; // these cues fail
};
