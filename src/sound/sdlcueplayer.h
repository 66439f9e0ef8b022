#pragma once

#include <cstdint>

#include "sound/cueplayer.h"

// The cue player on SDL2's audio queue: one output device, opened at construction and again
// whenever it is found closed; every cue is decoded and converted before anything is queued,
// so a file that cannot be played leaves the device as it was.
class SdlCuePlayer : public CuePlayer
{
public:
    SdlCuePlayer();
    ~SdlCuePlayer() override;
    SdlCuePlayer(const SdlCuePlayer&) = delete;
    SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

    bool play(const QString& path) override;

private:
    bool ensureDevice();
    void closeDevice();

    bool m_audioReady = false;
    std::uint32_t m_device = 0;
};
