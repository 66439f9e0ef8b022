// The sound floor (floor C): a bare SDL2 program that plays one cue each second, the way the
// program's player does (the cue decoded once, then clear and queue on one open device).
//   floor_cue CUE.wav
#define SDL_MAIN_HANDLED
#include <cstdio>

#include <SDL.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor_cue CUE.wav\n");
        return 2;
    }
    SDL_SetMainReady();
    // As in the program: SIGTERM ends it, rather than becoming an event nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0)
        return 1;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    SDL_AudioSpec file{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (device == 0 || !SDL_LoadWAV(argv[1], &file, &raw, &length))
        return 1;
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, file.format, file.channels, file.freq, AUDIO_S16SYS, 2, 44100);
    cvt.len = static_cast<int>(length);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * cvt.len_mult));
    SDL_memcpy(cvt.buf, raw, length);
    SDL_ConvertAudio(&cvt);
    Uint64 next = SDL_GetTicks64();
    for (;;) {
        next += 1000;
        while (SDL_GetTicks64() < next)
            SDL_Delay(static_cast<Uint32>(next - SDL_GetTicks64()));
        SDL_LockAudioDevice(device);
        SDL_ClearQueuedAudio(device);
        SDL_QueueAudio(device, cvt.buf, static_cast<Uint32>(cvt.len_cvt));
        SDL_UnlockAudioDevice(device);
        SDL_PauseAudioDevice(device, 0);
    }
}
