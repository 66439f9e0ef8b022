#include "sound/sdlcueplayer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <SDL.h>

namespace {

SDL_AudioSpec deviceFormat()
{
    SDL_AudioSpec format{};
    format.freq = 44100;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = 512;
    return format;
}

struct WavDeleter
{
    void operator()(Uint8* data) const { SDL_FreeWAV(data); }
};

// The file decoded and converted to the device's format; empty when it cannot be played.
std::vector<Uint8> decode(const QString& path, const SDL_AudioSpec& device)
{
    SDL_AudioSpec file{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.toUtf8().constData(), &file, &raw, &length))
        return {};
    const std::unique_ptr<Uint8, WavDeleter> owned(raw);

    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, file.format, file.channels, file.freq, device.format,
                                         device.channels, device.freq);
    if (needed < 0 || length == 0)
        return {};
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
    std::copy(raw, raw + length, buffer.begin());
    if (needed == 0) {
        buffer.resize(length);
        return buffer;
    }
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0)
        return {};
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    return buffer;
}

} // namespace

SdlCuePlayer::SdlCuePlayer()
{
    SDL_SetMainReady();
    // SDL would otherwise take SIGINT and SIGTERM for its own event queue, which nobody reads,
    // and the program would no longer end when told to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without it a file cut short plays what it has and reports success.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    m_audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    ensureDevice();
}

SdlCuePlayer::~SdlCuePlayer()
{
    closeDevice();
    if (m_audioReady)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlCuePlayer::ensureDevice()
{
    if (!m_audioReady)
        return false;
    if (m_device != 0 && SDL_GetAudioDeviceStatus(m_device) != SDL_AUDIO_STOPPED)
        return true;
    closeDevice();
    const SDL_AudioSpec wanted = deviceFormat();
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return m_device != 0;
}

void SdlCuePlayer::closeDevice()
{
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    m_device = 0;
}

bool SdlCuePlayer::play(const QString& path)
{
    if (!ensureDevice())
        return false;
    const std::vector<Uint8> samples = decode(path, deviceFormat());
    if (samples.empty())
        return false;
    SDL_LockAudioDevice(m_device);
    SDL_ClearQueuedAudio(m_device);
    const bool queued =
        SDL_QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size())) == 0;
    SDL_UnlockAudioDevice(m_device);
    SDL_PauseAudioDevice(m_device, 0);
    return queued;
}
