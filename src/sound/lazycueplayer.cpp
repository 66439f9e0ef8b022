#include "sound/lazycueplayer.h"

#include <QLibrary>

LazyCuePlayer::LazyCuePlayer(const QString& modulePath) : m_modulePath(modulePath) {}

// The module stays loaded to the end of the process: the player it made is destroyed here.
LazyCuePlayer::~LazyCuePlayer() = default;

bool LazyCuePlayer::play(const QString& path)
{
    if (!m_player) {
        QLibrary module(m_modulePath);
        const auto create =
            reinterpret_cast<CuePlayerFactoryFunction>(module.resolve(CuePlayerFactory));
        if (!create)
            return false;
        m_player.reset(create());
    }
    return m_player && m_player->play(path);
}
