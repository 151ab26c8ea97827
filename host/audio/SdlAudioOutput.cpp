/*
 * Runs one SDL playback device whose audio thread pulls mixed frames through a renderer. Opening
 * starts SDL's audio subsystem and leaves the device paused until start(). suspend() undoes the
 * opening but keeps the renderer, so resume() can go on with the same source, while close() drops
 * it too.
 */
#include "host/audio/SdlAudioOutput.hpp"

#include "host/audio/QuietAlsa.hpp"

#include <SDL2/SDL.h>

#include <cstring>

namespace host {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string* error) {
    quietAlsaErrors();
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(0, 48000));
    if (!output->openDevice(error))
        return nullptr;
    return output;
}

bool SdlAudioOutput::openDevice(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Float stereo is required (SDL converts for the device); only the rate may differ.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        if (error)
            *error = SDL_GetError();
        // SDL counts subsystem starts, so a failed opening gives its own back; suspend() does so
        // for a successful one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sampleRate_ = obtained.freq;
    return true;
}

void SdlAudioOutput::suspend() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_); // waits for a running callback
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::resume(std::string* error) {
    return device_ != 0 || openDevice(error);
}

SdlAudioOutput::~SdlAudioOutput() {
    close();
}

void SdlAudioOutput::connect(AudioSource source) {
    const std::lock_guard lock(mutex_);
    renderer_ = std::move(source.render);
}

bool SdlAudioOutput::start() {
    if (device_ == 0)
        return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::pause() {
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 1);
}

void SdlAudioOutput::close() {
    // Must come before the lock: closing waits for a running callback, and that callback takes the
    // same mutex, so holding it here would deadlock.
    suspend();
    const std::lock_guard lock(mutex_);
    renderer_ = nullptr;
}

void SdlAudioOutput::callback(void* self, unsigned char* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // A frame is two floats, 8 bytes: a length of 8192 gives 1024 frames.
    const auto frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    // SDL2 does not clear the buffer, so this leaves silence when no renderer is connected.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    if (!output)
        return;
    const std::lock_guard lock(output->mutex_);
    if (output->renderer_)
        output->renderer_(reinterpret_cast<float*>(stream), frames);
}

} // namespace host
