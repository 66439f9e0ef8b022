// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../common/builtprogram.h"
#include "../common/silentsocket.h"
#include "app/modulefiles.h"
#include "core/exception.h"
#include "sound/lazycueplayer.h"
#include "sound/sdlcueplayer.h"
#include "sound/waveheader.h"
#include "sound/wavdecoder.h"

// SDL's wave decoder as this test program sees it: counted, so that a test can tell a cue
// decoded again from one reused.
namespace {
int decodes = 0;
}

// Declared with opaque pointers: only its name binds it, and this file needs none of SDL's types.
extern "C" void* SDL_LoadWAV_RW(void* source, int freeSource, void* format, std::uint8_t** buffer,
                                std::uint32_t* length)
{
    using Decoder = void* (*)(void*, int, void*, std::uint8_t**, std::uint32_t*);
    static const auto real = reinterpret_cast<Decoder>(::dlsym(RTLD_NEXT, "SDL_LoadWAV_RW"));
    ++decodes;
    return real(source, freeSource, format, buffer, length);
}

namespace {

const QString goodCue = builtProgramFolder() + "/inhalation.wav";

// A wave file of `frames` frames of a soft ramp (of silence, in floats).
QByteArray wave(int rate, int channels, int bits, long long frames, bool floating = false)
{
    const long long dataBytes = frames * channels * bits / 8;
    QByteArray data(dataBytes, '\0');
    for (long long i = 0; i < dataBytes && !floating; ++i)
        data[i] = static_cast<char>((i * 7) & 0x1F);
    return QByteArray::fromStdString(
               waveHeader(rate, channels, bits, static_cast<std::uint32_t>(dataBytes), floating)) +
           data;
}

// Bytes of device audio in `seconds`.
constexpr std::uint32_t deviceBytes(double seconds)
{
    return static_cast<std::uint32_t>(seconds * CueRate * CueBytesPerFrame);
}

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

    int argc = 1;
    char* argv[1] = {const_cast<char*>("unit_tests")};
    QCoreApplication application{argc, argv}; // for the player's rest timer
    QTemporaryDir folder;
    SdlCuePlayer player; // under SDL_AUDIODRIVER=dummy
};

TEST_F(SdlCuePlayerTest, PlaysAGoodFileAndCutsItOffWithTheNext)
{
    EXPECT_FALSE(player.deviceOpen()); // nothing is opened before the first cue
    EXPECT_TRUE(player.play(goodCue));
    EXPECT_TRUE(player.deviceOpen());
    EXPECT_GT(player.queuedBytes(), deviceBytes(0.3));
    EXPECT_TRUE(player.play(goodCue));
    EXPECT_LE(player.queuedBytes(), deviceBytes(0.46)); // the first was cleared, not followed
}

TEST_F(SdlCuePlayerTest, ReportsAFileItCannotPlayAtOnceAndPlaysTheNextGoodOne)
{
    struct Row
    {
        const char* what;
        std::function<QString()> make;
    };
    const Row rows[] = {
        {"missing", [&] { return folder.filePath("missing.wav"); }},
        {"empty", [&] { return write("empty.wav", {}); }},
        {"cut short", [&] { return write("short.wav", good().left(good().size() / 2)); }},
        {"a header alone", [&] { return write("header.wav", good().left(30)); }},
        {"noise", [&] { return write("noise.wav", QByteArray(5000, '\x5a')); }},
        {"a FIFO, which must not block",
         [&] {
             const QString path = folder.filePath("fifo.wav");
             EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
             return path;
         }},
        {"a folder",
         [&] {
             QDir(folder.path()).mkdir("folder.wav");
             return folder.filePath("folder.wav");
         }},
        {"larger than a cue may be",
         [&] {
             const QString path = write("large.wav", wave(44100, 2, 16, 44100));
             QFile(path).resize(SdlCuePlayer::LargestCueFile + 1);
             return path;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = row.make();
        EXPECT_FALSE(player.play(path));
        EXPECT_TRUE(player.play(goodCue));
    }
}

TEST_F(SdlCuePlayerTest, AFileOfTheLargestSizeIsPlayedAndOneByteMoreIsNot)
{
    // 8-bit mono: one byte a frame, so the file's size is the header and the frames.
    const long long frames = SdlCuePlayer::LargestCueFile - 44;
    EXPECT_TRUE(player.play(write("largest.wav", wave(8000, 1, 8, frames))));
    EXPECT_FALSE(player.play(write("larger.wav", wave(8000, 1, 8, frames + 1))));
}

TEST_F(SdlCuePlayerTest, AFailedAllocationIsACueThatCannotPlay)
{
    bool refused = false;
    player.setAllocationHook([&](std::size_t) {
        refused = true;
        throw std::bad_alloc();
    });
    EXPECT_FALSE(player.play(goodCue));
    EXPECT_TRUE(refused);
    player.setAllocationHook([](std::size_t) {});
    EXPECT_TRUE(player.play(goodCue));
}

TEST_F(SdlCuePlayerTest, ALongOrSlowFilePlaysItsFirstSecondsWithinBoundedMemory)
{
    struct Row
    {
        const char* what;
        QByteArray file;
    };
    const Row rows[] = {
        {"ten minutes at 1 Hz", wave(1, 1, 16, 600)},
        {"six channels of floats at 1 Hz", wave(1, 6, 32, 1000, true)},
        {"ten minutes at 8 kHz", wave(8000, 1, 8, 8000LL * 600)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::size_t largest = 0;
        player.setAllocationHook([&](std::size_t bytes) { largest = std::max(largest, bytes); });
        ASSERT_TRUE(player.play(write("long.wav", row.file)));
        EXPECT_LE(player.queuedBytes(), deviceBytes(LongestCueSeconds));
        EXPECT_GT(player.queuedBytes(), deviceBytes(LongestCueSeconds - 1));
        EXPECT_LT(largest, 64u * 1024 * 1024);
    }
}

TEST_F(SdlCuePlayerTest, EachFileIsDecodedOnceUntilItIsReplaced)
{
    // Two files of the same size: a fifth of a second of 16-bit audio, and twice as long in
    // 8-bit. The queue shows which one is being heard.
    const QByteArray shorter = wave(44100, 1, 16, 8820);
    const QByteArray longer = wave(44100, 1, 8, 17640);
    ASSERT_EQ(shorter.size(), longer.size());
    const QString path = write("cue.wav", shorter);
    const int before = decodes;
    ASSERT_TRUE(player.play(path));
    EXPECT_LE(player.queuedBytes(), deviceBytes(0.2));
    // Unchanged: its samples are reused.
    ASSERT_TRUE(player.play(path));
    EXPECT_EQ(decodes, before + 1);

    // Rewritten in place with its size and time set back: the inode's change time tells, and
    // the new sound is heard.
    struct stat was
    {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &was), 0);
    write("cue.wav", longer);
    const timespec times[2] = {was.st_atim, was.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    ASSERT_TRUE(player.play(path));
    EXPECT_GT(player.queuedBytes(), deviceBytes(0.3));
    EXPECT_EQ(decodes, before + 2);
    write("cue.wav", shorter);

    // Replaced by another file: the new sound is heard at the next play.
    const QString other = write("new.wav", longer);
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
              0);
    ASSERT_TRUE(player.play(path));
    EXPECT_GT(player.queuedBytes(), deviceBytes(0.3));
}

TEST_F(SdlCuePlayerTest, TheDeviceRestsOnceTheLastCueHasBeenHeard)
{
    ASSERT_TRUE(player.play(write("blip.wav", wave(44100, 1, 16, 441))));
    EXPECT_TRUE(player.deviceOpen());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !player.deviceOpen(); }, SdlCuePlayer::RestAfterMs + 5000));
    EXPECT_TRUE(player.play(goodCue)); // and opens again for the next
}

TEST_F(SdlCuePlayerTest, AnUnreadableFileCannotPlayForAnOrdinaryUser)
{
    if (geteuid() == 0)
        GTEST_SKIP()
            << "permissions mean nothing to root; run again as nobody by unit.for_an_ordinary_user";
    const QString path = write("locked.wav", good());
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    EXPECT_FALSE(player.play(path));
}

TEST(LazyCuePlayer, LoadsThePlayerAtTheFirstCueAndFailsWithoutIt)
{
    int argc = 1;
    char* argv[1] = {const_cast<char*>("unit_tests")};
    QCoreApplication application(argc, argv);
    // A module that is not there says where it looked and why it could not load it, at every
    // cue.
    const QString missingModule = builtProgramFolder() + "/no-such-module.so";
    LazyCuePlayer missing(missingModule);
    for (int cue = 0; cue < 2; ++cue) {
        try {
            missing.play(goodCue);
            ADD_FAILURE() << "a cue played without its module";
        } catch (const EFileError& e) {
            EXPECT_EQ(e.path(), missingModule);
            EXPECT_TRUE(e.message().startsWith("Unable to load " + missingModule + ": "));
            EXPECT_TRUE(e.message().contains("No such file or directory"))
                << qPrintable(e.message());
        }
    }
    LazyCuePlayer player(builtProgramFolder() + "/" + SoundModuleFile);
    EXPECT_TRUE(player.play(goodCue));
    EXPECT_FALSE(player.play(builtProgramFolder() + "/no-such-cue.wav"));
}

// SDL's, declared here: its header would clash with the decoder interposed above.
extern "C" const char* SDL_GetHint(const char* name);

// The desktop's volume settings name the cues' stream as the desktop names the program, with its
// entry's icon, in the interface language (set before the player is even loaded), as the short
// event sounds they are.
TEST(LazyCuePlayer, NamesTheStreamForTheDesktopsVolumeSettings)
{
    int argc = 1;
    char* argv[1] = {const_cast<char*>("unit_tests")};
    QCoreApplication application(argc, argv);
    LazyCuePlayer player(builtProgramFolder() + "/" + SoundModuleFile);
    player.setStreamName(QString::fromUtf8("Дыхательные сигналы"));
    ASSERT_TRUE(player.play(goodCue));
    EXPECT_STREQ(SDL_GetHint("SDL_AUDIO_DEVICE_STREAM_NAME"), "Дыхательные сигналы");
    EXPECT_STREQ(SDL_GetHint("SDL_AUDIO_DEVICE_APP_NAME"), "Zelvan");
    EXPECT_STREQ(SDL_GetHint("SDL_AUDIO_DEVICE_STREAM_ROLE"), "event");
    EXPECT_STREQ(std::getenv("PULSE_PROP_application.icon_name"), "org.example.Zelvan");
    EXPECT_STREQ(std::getenv("PULSE_PROP_media.role"), "event");
}

TEST(SdlCuePlayer, ASoundServerThatNeverAnswersFailsTheCueWithoutHoldingItsCaller)
{
    // A PulseAudio server that takes the connection and says nothing: SDL's opening of the
    // device would wait on it for half a minute or for ever.
    QTemporaryDir folder;
    const SilentSocket server(folder.filePath("pulse").toStdString());
    ASSERT_TRUE(server.listening());
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    qputenv("PULSE_SERVER", "unix:" + QByteArray::fromStdString(server.path()));
    {
        int argc = 1;
        char* argv[1] = {const_cast<char*>("unit_tests")};
        QCoreApplication application(argc, argv);
        SdlCuePlayer player;
        QElapsedTimer waited;
        waited.start();
        EXPECT_FALSE(player.play(goodCue));
        // The cue gives up after the player's bound; ten times that is no wait on the server.
        EXPECT_LT(waited.elapsed(), 10 * SdlCuePlayer::DeviceBound.count());
        EXPECT_FALSE(player.deviceOpen());
        // While the server is still silent, the next cue fails without waiting again.
        waited.start();
        EXPECT_FALSE(player.play(goodCue));
        EXPECT_LT(waited.elapsed(), SdlCuePlayer::DeviceBound.count());
    }
    qunsetenv("PULSE_SERVER");
    qputenv("SDL_AUDIODRIVER", driver);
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
