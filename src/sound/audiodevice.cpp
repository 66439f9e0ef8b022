// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/audiodevice.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <SDL.h>

#include "sound/wavdecoder.h"

namespace {

enum class Request { Open, Close, Quit };

} // namespace

// What the caller and the thread share; the thread keeps it alive for as long as it runs, which
// may be past the AudioDevice when the server holds it.
struct AudioDevice::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request> requests;
    // The device while it is open, and an opening asked for and not yet done.
    std::uint32_t device = 0;
    // A device the server dropped, to be closed before another is opened.
    std::uint32_t lost = 0;
    bool opening = false;
    std::chrono::steady_clock::time_point openingSince;
    std::string streamName;
    bool finished = false;

    void post(Request request)
    {
        requests.push_back(request);
        changed.notify_all();
    }

    // The thread's work: one request after another, SDL called without the lock held.
    void serve()
    {
        bool audioReady = false;
        for (;;) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return !requests.empty(); });
            const Request request = requests.front();
            requests.pop_front();
            if (request == Request::Open) {
                if (device == 0) {
                    const std::string stream = streamName;
                    lock.unlock();
                    // Read when the device opens, by this thread, the only one that opens it.
                    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME,
                                stream.empty() ? nullptr : stream.c_str());
                    if (!audioReady)
                        audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
                    std::uint32_t opened = 0;
                    if (audioReady) {
                        SDL_AudioSpec wanted{};
                        wanted.freq = CueRate;
                        wanted.format = AUDIO_S16SYS;
                        wanted.channels = CueChannels;
                        wanted.samples = 512;
                        opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
                    }
                    lock.lock();
                    device = opened;
                }
                opening = false;
            } else {
                // A cue queued since the rest was asked for keeps the device open.
                if (request == Request::Close && device != 0 && SDL_GetQueuedAudioSize(device) > 0)
                    continue;
                const std::uint32_t closing = device != 0 ? device : lost;
                device = 0;
                lost = 0;
                lock.unlock();
                if (closing != 0)
                    SDL_CloseAudioDevice(closing);
                if (audioReady)
                    SDL_QuitSubSystem(SDL_INIT_AUDIO);
                audioReady = false;
                // SDL keeps data of its own for each thread that calls it (its last error), and
                // frees it by itself only for threads it made.
                if (request == Request::Quit)
                    SDL_TLSCleanup();
                lock.lock();
                if (request == Request::Quit) {
                    finished = true;
                    changed.notify_all();
                    return;
                }
            }
            changed.notify_all();
        }
    }
};

AudioDevice::AudioDevice() : m_shared(std::make_shared<Shared>())
{
    std::thread([shared = m_shared] { shared->serve(); }).detach();
}

AudioDevice::~AudioDevice()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->post(Request::Quit);
    // A server that answers lets the device close at once; one that does not is left to the
    // thread, which ends with the process.
    m_shared->changed.wait_for(lock, std::chrono::milliseconds(500),
                               [this] { return m_shared->finished; });
}

bool AudioDevice::withDevice(std::chrono::milliseconds bound,
                             const std::function<void(std::uint32_t)>& use)
{
    std::unique_lock lock(m_shared->mutex);
    // A device whose server went away is closed, and another one opened.
    if (m_shared->device != 0 && SDL_GetAudioDeviceStatus(m_shared->device) == SDL_AUDIO_STOPPED) {
        m_shared->lost = std::exchange(m_shared->device, 0);
        m_shared->post(Request::Close);
    }
    if (m_shared->device == 0 && !m_shared->opening) {
        m_shared->opening = true;
        m_shared->openingSince = std::chrono::steady_clock::now();
        m_shared->post(Request::Open);
    }
    m_shared->changed.wait_until(lock, m_shared->openingSince + bound,
                                 [this] { return !m_shared->opening; });
    if (m_shared->opening || m_shared->device == 0)
        return false;
    use(m_shared->device);
    return true;
}

bool AudioDevice::withOpenDevice(const std::function<void(std::uint32_t)>& use)
{
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->device == 0)
        return false;
    use(m_shared->device);
    return true;
}

void AudioDevice::rest()
{
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->device != 0)
        m_shared->post(Request::Close);
}

void AudioDevice::setStreamName(std::string name)
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->streamName = std::move(name);
}
