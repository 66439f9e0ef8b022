#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "sound/sdlcueplayer.h"

namespace {

const QString goodCue = QStringLiteral(ZELVAN_PROGRAM_DIR "/inhalation.wav");

class SdlCuePlayerTest : public testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QByteArray good()
    {
        QFile file(goodCue);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder;
    SdlCuePlayer player; // under SDL_AUDIODRIVER=dummy
};

TEST_F(SdlCuePlayerTest, PlaysAGoodFileAndCutsItOffWithTheNext)
{
    EXPECT_TRUE(player.play(goodCue));
    EXPECT_TRUE(player.play(goodCue));
}

TEST_F(SdlCuePlayerTest, ReportsAFileItCannotPlay)
{
    EXPECT_FALSE(player.play(folder.filePath("missing.wav")));
    EXPECT_FALSE(player.play(write("empty.wav", {})));
    EXPECT_FALSE(player.play(write("truncated.wav", good().left(good().size() / 2))));
    EXPECT_FALSE(player.play(write("header.wav", good().left(30))));
    EXPECT_FALSE(player.play(write("noise.wav", QByteArray(5000, '\x5a'))));
    // A failure leaves the player able to play the next good cue.
    EXPECT_TRUE(player.play(goodCue));
}

TEST(SdlCuePlayer, WithoutAnOutputDeviceNoCueCanPlay)
{
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    {
        SdlCuePlayer player;
        EXPECT_FALSE(player.play(goodCue));
    }
    qputenv("SDL_AUDIODRIVER", driver);
}

} // namespace
