// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Plays one wave file at a time in the background. play() returns at once and says whether
// playback could start: a missing, unreadable or damaged file, or no output device, is a
// failure and plays nothing. A new cue cuts off the one still playing. A player that is not
// there at all (its module cannot be loaded) throws an Exception that says why.
class CuePlayer
{
public:
    virtual ~CuePlayer() = default;
    virtual bool play(const QString& path) = 0;
    // What the desktop's volume settings call the cues' stream, in the interface language, from
    // the next time the output opens. A player without such a stream has nothing to name.
    virtual void setStreamName(const QString& name) { (void)name; }
};
