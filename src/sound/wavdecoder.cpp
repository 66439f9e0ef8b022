// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/wavdecoder.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

namespace {

struct WavDeleter
{
    void operator()(Uint8* data) const { SDL_FreeWAV(data); }
};

} // namespace

std::vector<std::uint8_t> decodeCue(std::string_view wav,
                                    const std::function<void(std::size_t)>& beforeAllocation)
{
    // SDL takes the size as an int, so a larger one would not survive the cast below.
    if (wav.empty() || wav.size() > static_cast<std::size_t>(INT32_MAX))
        return {};
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!source)
        return {};
    SDL_AudioSpec file{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `source` on failure as well as success, so no path here frees it.
    if (!SDL_LoadWAV_RW(source, 1, &file, &raw, &length))
        return {};
    // Frees SDL's buffer on every way out, including a throw from `beforeAllocation`.
    const std::unique_ptr<Uint8, WavDeleter> owned(raw);

    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(file.format) / 8 * file.channels;
    if (frameBytes == 0 || file.freq <= 0)
        return {};
    // Only the frames of the first seconds are converted, so that the converted samples stay
    // within bounds whatever the file's rate.
    const std::size_t longest = static_cast<std::size_t>(LongestCueSeconds) *
                                static_cast<std::size_t>(file.freq) * frameBytes;
    // A trailing partial frame is dropped first: 10 bytes of 4-byte frames keep 8. At 44100 Hz
    // such frames are then capped at 2 * 44100 * 4 = 352800 bytes.
    const std::size_t kept = std::min<std::size_t>(length - length % frameBytes, longest);
    if (kept == 0)
        return {};

    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, file.format, file.channels, file.freq, AUDIO_S16SYS,
                                         CueChannels, CueRate);
    if (needed < 0)
        return {};
    // SDL converts in place, so the buffer must hold the largest intermediate stage, not just the
    // input; the factor of at least 1 keeps room for the copy below.
    const std::size_t bufferBytes = kept * static_cast<std::size_t>(std::max(1, cvt.len_mult));
    if (bufferBytes > static_cast<std::size_t>(INT32_MAX))
        return {};
    beforeAllocation(bufferBytes);
    std::vector<std::uint8_t> buffer(bufferBytes);
    std::copy(raw, raw + kept, buffer.begin());
    // Zero means the file already has the cue format, and the copied bytes are the result.
    if (needed == 0) {
        buffer.resize(kept);
        return buffer;
    }
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(kept);
    if (SDL_ConvertAudio(&cvt) != 0)
        return {};
    // The converted length can be less than the working space; the excess is released because the
    // player caches the result.
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    buffer.shrink_to_fit();
    return buffer;
}
