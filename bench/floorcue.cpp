// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floorcue.h"

// Converts the whole wave file once to the device's format, so that play() only replaces what the
// device has queued; an early return leaves ready() false.
FloorCue::FloorCue(const char* path)
{
    // As in the program: SIGTERM ends it, rather than becoming an event nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0)
        return;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    SDL_AudioSpec file{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (m_device == 0 || !SDL_LoadWAV(path, &file, &raw, &length))
        return;
    SDL_BuildAudioCVT(&m_cvt, file.format, file.channels, file.freq, AUDIO_S16SYS, 2, 44100);
    m_cvt.len = static_cast<int>(length);
    // Converted in place, so the buffer has room for the widest step: 1000 bytes of 8-bit mono at
    // 44100 Hz end as 4000, the count len_cvt holds.
    m_cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(m_cvt.len) * m_cvt.len_mult));
    SDL_memcpy(m_cvt.buf, raw, length);
    SDL_FreeWAV(raw);
    SDL_ConvertAudio(&m_cvt);
}

FloorCue::~FloorCue()
{
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    SDL_free(m_cvt.buf);
    SDL_Quit();
}

void FloorCue::play()
{
    // Held across both calls, so the audio thread cannot run between them; clearing first cuts off
    // a cue still sounding.
    SDL_LockAudioDevice(m_device);
    SDL_ClearQueuedAudio(m_device);
    SDL_QueueAudio(m_device, m_cvt.buf, static_cast<Uint32>(m_cvt.len_cvt));
    SDL_UnlockAudioDevice(m_device);
    SDL_PauseAudioDevice(m_device, 0);
}
