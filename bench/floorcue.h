// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

// One cue played the way the program's player plays it: decoded once, then cleared and queued
// on one open device. For the floors, which stand beside the program without its code.
class FloorCue
{
public:
    // Opens the default device and decodes `path`; `ready()` says whether both worked.
    explicit FloorCue(const char* path);
    ~FloorCue();
    FloorCue(const FloorCue&) = delete;
    FloorCue& operator=(const FloorCue&) = delete;

    bool ready() const { return m_device != 0 && m_cvt.buf != nullptr; }
    void play();

private:
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioCVT m_cvt{};
};
