// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QTimer>

#include "core/regularfile.h"
#include "sound/audiodevice.h"
#include "sound/cueplayer.h"

// The cue player on SDL2's audio queue.
//
// A cue is a regular file of at most LargestCueFile bytes; anything else fails at once without
// waiting on it (a FIFO, a device, a folder). Each file is decoded and converted once and kept
// while it stays the same file (inode, size, modification time); a file replaced since is read
// afresh at its next play. So a play is mostly a queue operation.
//
// The audio device and SDL's audio subsystem cost a thread that wakes many times a second: they
// are opened at the first cue and closed again once the queue has drained and no cue has come
// for a while, so a program without sounds never wakes for them. They are opened and closed off
// the caller's thread, which waits for the device at most DeviceBound: a sound server that does
// not answer makes a cue that cannot be played, never a clock that stops. Every failure, an
// allocation that fails included, is a cue that cannot be played, never an exception.
class SdlCuePlayer : public CuePlayer
{
public:
    static constexpr long long LargestCueFile = 16 * 1024 * 1024;
    // How long the device is kept open after the last cue drained, for the next second's cue.
    static constexpr int RestAfterMs = 1500;
    // How long a cue waits for the device to open: a sound server answers in some tens of
    // milliseconds, and the next second's tick must still come on time.
    static constexpr std::chrono::milliseconds DeviceBound{500};

    SdlCuePlayer();
    ~SdlCuePlayer() override;
    SdlCuePlayer(const SdlCuePlayer&) = delete;
    SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

    bool play(const QString& path) override;
    void setStreamName(const QString& name) override;

    // What a test looks at: the audio still waiting to be heard, and whether the device is open.
    std::uint32_t queuedBytes() const;
    bool deviceOpen() const;
    // Called with the size of each large buffer before it is made; it may throw to refuse it.
    void setAllocationHook(std::function<void(std::size_t)> hook);

private:
    struct Decoded
    {
        FileIdentity file;
        std::vector<std::uint8_t> samples;
    };

    bool start(const QString& path);
    // The samples of the cue at `path`, from the cache or decoded afresh; null if it cannot play.
    const std::vector<std::uint8_t>* samplesOf(const QString& path);
    void rest();

    std::unordered_map<std::string, Decoded> m_decoded;
    std::function<void(std::size_t)> m_beforeAllocation = [](std::size_t) {};
    QTimer m_restTimer;
    // Mutable: asking it what it holds takes its lock.
    mutable AudioDevice m_device;
};
