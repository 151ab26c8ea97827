#pragma once

#include "host/audio/AudioOutput.hpp"

#include <atomic>
#include <memory>
#include <mutex>

namespace host {

// The SDL sound device: 32-bit float stereo; SDL converts to whatever the device takes.
// The renderer runs on SDL's audio thread.
class SdlAudioOutput : public AudioOutput {
public:
    // Null (with the reason in `error`) when no device can be opened.
    static std::unique_ptr<SdlAudioOutput> open(std::string* error = nullptr);
    ~SdlAudioOutput() override;

    int sampleRate() const override { return sampleRate_; }
    void connect(AudioSource source) override;
    bool start() override;
    void pause() override;
    void close() override;
    // Closes the device for a while (its thread stops) and opens it again, keeping what it
    // pulls from; false (with the reason) when it cannot be opened again.
    void suspend();
    bool resume(std::string* error = nullptr);

private:
    SdlAudioOutput(unsigned device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}
    static void callback(void* self, unsigned char* stream, int length);
    // Opens the device for this output; false (with the reason) when none opens.
    bool openDevice(std::string* error);

    unsigned device_;
    std::atomic<int> sampleRate_;
    std::mutex mutex_;
    std::function<void(float*, std::size_t)> renderer_;
};

} // namespace host
