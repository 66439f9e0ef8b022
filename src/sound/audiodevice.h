// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// SDL's audio output, opened and closed off the caller's thread. Opening it waits on the sound
// server (PulseAudio, PipeWire), and a server that accepts a connection but never answers would
// hold the caller for half a minute, or for ever: the program's clock must never wait on that.
//
// A thread of its own opens and closes the device, one request after another. The caller asks
// for the device and waits for it only so long; a device not ready in time is none this time,
// while the opening goes on in the background for a later request. The caller touches the
// device only through `withDevice`, under a lock that keeps the thread from closing it meanwhile.
class AudioDevice
{
public:
    AudioDevice();
    // Closes the device; waits only a moment for a thread that the server still holds.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the device if it is not open, waiting for it until `bound` has passed since the
    // opening began; then runs `use` with it. False, without running it, when the device is not
    // ready by then or cannot be opened.
    bool withDevice(std::chrono::milliseconds bound, const std::function<void(std::uint32_t)>& use);
    // Runs `use` with the device if it is open, at once; false if it is not.
    bool withOpenDevice(const std::function<void(std::uint32_t)>& use);
    // Closes the device and SDL's audio in the background.
    void rest();
    // What the sound server calls the stream, from the next opening on.
    void setStreamName(std::string name);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
