// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/lazycueplayer.h"

#include "core/moduleloader.h"

LazyCuePlayer::LazyCuePlayer(const QString& modulePath) : m_modulePath(modulePath) {}

// The module stays loaded to the end of the process: the player it made is destroyed here.
LazyCuePlayer::~LazyCuePlayer() = default;

bool LazyCuePlayer::play(const QString& path)
{
    if (!m_player) {
        m_player.reset(moduleEntry<CuePlayerFactoryFunction>(m_modulePath, CuePlayerFactory)());
        m_player->setStreamName(m_streamName);
    }
    return m_player->play(path);
}

void LazyCuePlayer::setStreamName(const QString& name)
{
    m_streamName = name;
    if (m_player)
        m_player->setStreamName(name);
}
