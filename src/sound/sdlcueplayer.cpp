// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sdlcueplayer.h"

#include <cstdlib>
#include <exception>

#include <QFile>

#include <SDL.h>
#include <sys/stat.h>

#include "sound/wavdecoder.h"

SdlCuePlayer::SdlCuePlayer()
{
    SDL_SetMainReady();
    // SDL would otherwise take SIGINT and SIGTERM for its own event queue, which nobody reads,
    // and the program would no longer end when told to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without it a file cut short plays what it has and reports success.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    // The desktop's volume settings show the stream as the desktop names the program, with the
    // icon of its desktop entry, and the sound server treats the cues as the short event sounds
    // they are, under the desktop's event-sound volume. SDL's own hint for the role reaches only
    // its PipeWire driver: a PulseAudio server (PipeWire's included) learns it from the client's
    // properties, which its library takes from the environment. A user's own PULSE_PROP_*
    // setting is kept.
    SDL_SetHint(SDL_HINT_APP_NAME, "Zelvan");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zelvan");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "event");
    setenv("PULSE_PROP_application.icon_name", ZELVAN_APP_ID, 0);
    setenv("PULSE_PROP_media.role", "event", 0);
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(RestAfterMs);
    m_restTimer.callOnTimeout([this] { rest(); });
}

SdlCuePlayer::~SdlCuePlayer() = default;

void SdlCuePlayer::setAllocationHook(std::function<void(std::size_t)> hook)
{
    m_beforeAllocation = std::move(hook);
}

void SdlCuePlayer::setStreamName(const QString& name)
{
    m_device.setStreamName(name.toStdString());
}

bool SdlCuePlayer::play(const QString& path)
{
    try {
        return start(path);
    } catch (const std::exception&) {
        // Out of memory, above all: the cue cannot be played, and the program goes on.
        return false;
    }
}

bool SdlCuePlayer::start(const QString& path)
{
    const std::vector<std::uint8_t>* samples = samplesOf(path);
    if (!samples)
        return false;
    bool queued = false;
    const bool open = m_device.withDevice(DeviceBound, [samples, &queued](std::uint32_t device) {
        SDL_LockAudioDevice(device);
        SDL_ClearQueuedAudio(device);
        queued = SDL_QueueAudio(device, samples->data(), static_cast<Uint32>(samples->size())) == 0;
        SDL_UnlockAudioDevice(device);
        SDL_PauseAudioDevice(device, 0);
    });
    m_restTimer.start();
    return open && queued;
}

const std::vector<std::uint8_t>* SdlCuePlayer::samplesOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const std::string key = name.toStdString();
    struct stat status
    {};
    // Looking at the path never blocks, whatever stands there.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        m_decoded.erase(key);
        return nullptr;
    }
    if (const auto it = m_decoded.find(key);
        it != m_decoded.end() && it->second.file == FileIdentity::of(status))
        return &it->second.samples;

    m_decoded.erase(key);
    RegularFile file(path);
    if (!file.isOpen())
        return nullptr;
    const std::optional<std::string> bytes = file.readAll(LargestCueFile);
    if (!bytes)
        return nullptr;
    std::vector<std::uint8_t> samples = decodeCue(*bytes, m_beforeAllocation);
    if (samples.empty())
        return nullptr;
    Decoded& decoded = m_decoded[key];
    decoded = {FileIdentity::of(file.status()), std::move(samples)};
    return &decoded.samples;
}

void SdlCuePlayer::rest()
{
    if (queuedBytes() > 0) {
        m_restTimer.start(); // the last cue is still being heard
        return;
    }
    m_device.rest();
}

std::uint32_t SdlCuePlayer::queuedBytes() const
{
    std::uint32_t bytes = 0;
    m_device.withOpenDevice(
        [&bytes](std::uint32_t device) { bytes = SDL_GetQueuedAudioSize(device); });
    return bytes;
}

bool SdlCuePlayer::deviceOpen() const
{
    return m_device.withOpenDevice([](std::uint32_t) {});
}
