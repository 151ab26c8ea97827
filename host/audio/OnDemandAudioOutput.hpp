#pragma once

#include "host/audio/AudioOutput.hpp"

#include <atomic>
#include <memory>

namespace host {

class MainLoop;

// The sound device, opened when it is first needed rather than when the engine is made, so
// that a program shows its first screen before the sound system has started (opening one
// takes tens of milliseconds, more where no device answers). It opens at `open()` or at the
// first `start()`, whichever comes first: the SDL device (SDL_AUDIODRIVER picks the driver),
// or, when none opens, one log line and a silent output on the main loop's clock, so that
// sounds still end and their completions still run. Opened and closed on the main loop; what
// nodes call on it may come from any thread.
class OnDemandAudioOutput final : public AudioOutput {
public:
    explicit OnDemandAudioOutput(MainLoop& loop) : loop_(loop) {}
    ~OnDemandAudioOutput() override;

    // Opens the device now; later calls do nothing. False once the output is closed.
    bool open();
    bool isOpen() const { return opened_.load() != nullptr; }
    void prepare() override { open(); }

    // The device's rate once open (48000 until then: nothing is mixed before).
    int sampleRate() const override;
    void connect(AudioSource source) override { source_ = std::move(source); }
    bool start() override;
    void pause() override;
    void close() override;
    void willChange() override;
    void wake() override;
    void observe(const AudioNodeEvent& event) override;

private:
    MainLoop& loop_;
    AudioSource source_;
    std::shared_ptr<AudioOutput> actual_;
    // The same output, published once it is connected, for calls from other threads.
    std::atomic<AudioOutput*> opened_{nullptr};
    bool closed_ = false;
};

} // namespace host
