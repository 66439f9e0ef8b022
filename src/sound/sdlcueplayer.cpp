#include "sound/sdlcueplayer.h"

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
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(RestAfterMs);
    m_restTimer.callOnTimeout([this] { rest(); });
}

SdlCuePlayer::~SdlCuePlayer()
{
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    if (m_audioReady)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlCuePlayer::setAllocationHook(std::function<void(std::size_t)> hook)
{
    m_beforeAllocation = std::move(hook);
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
    if (!samples || !openDevice())
        return false;
    SDL_LockAudioDevice(m_device);
    SDL_ClearQueuedAudio(m_device);
    const bool queued =
        SDL_QueueAudio(m_device, samples->data(), static_cast<Uint32>(samples->size())) == 0;
    SDL_UnlockAudioDevice(m_device);
    SDL_PauseAudioDevice(m_device, 0);
    m_restTimer.start();
    return queued;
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

bool SdlCuePlayer::openDevice()
{
    if (!m_audioReady)
        m_audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_audioReady)
        return false;
    if (m_device != 0 && SDL_GetAudioDeviceStatus(m_device) != SDL_AUDIO_STOPPED)
        return true;
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    SDL_AudioSpec wanted{};
    wanted.freq = CueRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = CueChannels;
    wanted.samples = 512;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return m_device != 0;
}

void SdlCuePlayer::rest()
{
    if (queuedBytes() > 0) {
        m_restTimer.start(); // the last cue is still being heard
        return;
    }
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    m_device = 0;
    if (m_audioReady)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_audioReady = false;
}

std::uint32_t SdlCuePlayer::queuedBytes() const
{
    return m_device != 0 ? SDL_GetQueuedAudioSize(m_device) : 0;
}
