// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QString>

#include "sound/cueplayer.h"

// The cue player the program uses: the real one lives in a module of its own, beside the
// program, which is loaded at the first cue. The sound libraries it needs (some thirty of them)
// then cost a program that plays no sound nothing at start-up, neither time nor memory. A module
// that cannot be loaded fails every play with EFileError, which says why.
class LazyCuePlayer : public CuePlayer
{
public:
    explicit LazyCuePlayer(const QString& modulePath);
    ~LazyCuePlayer() override;

    bool play(const QString& path) override;
    // Kept until the player is loaded, and handed to it then.
    void setStreamName(const QString& name) override;

private:
    QString m_modulePath;
    QString m_streamName;
    std::unique_ptr<CuePlayer> m_player;
};

// The function the module offers: a new player, owned by the caller.
inline constexpr char CuePlayerFactory[] = "zelvanCreateCuePlayer";
using CuePlayerFactoryFunction = CuePlayer* (*)();
