#pragma once

#include "host/audio/AudioOutput.hpp"

#include <atomic>
#include <memory>
#include <string>

namespace host {

class MainLoop;
class SdlAudioOutput;

// The sound device, opened when it is first needed rather than when the engine is made, so
// that a program shows its first screen before the sound system has started (opening one
// takes tens of milliseconds, more where no device answers). It opens at `open()` or at the
// first `start()`, whichever comes first: the SDL device (SDL_AUDIODRIVER picks the driver),
// or, when none opens, one log line and a silent output on the main loop's clock, so that
// sounds still end and their completions still run. Opened and closed on the main loop; what
// nodes call on it may come from any thread.
//
// A sound device that has played nothing anyone could hear for `restAfterSeconds` (nothing, or
// only nodes or mixers at volume zero) is closed until something audible is about to play:
// SDL's audio thread otherwise wakes every few milliseconds to feed the device silence, a still
// screen's only work. Meanwhile a silent output on the main loop's clock keeps the time, so
// muted sounds still end and complete when they would have. The device opens again (tens of
// milliseconds) at the next change of what plays or of a volume that can be heard, which then
// starts that much later.
class OnDemandAudioOutput final : public AudioOutput {
public:
    static constexpr double restAfterSeconds = 2.0;

    explicit OnDemandAudioOutput(MainLoop& loop) : loop_(loop) {}
    ~OnDemandAudioOutput() override;

    // Opens the device now; later calls do nothing. False once the output is closed.
    bool open();
    bool isOpen() const { return opened_.load() != nullptr; }
    // The device was closed while nothing could be heard, and opens again when something can.
    bool isResting() const { return resting_.load(); }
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
    // Looks every `restAfterSeconds` while the device runs: closes it when nothing could be heard
    // since.
    void watchForSilence();
    bool audible() const;
    // Closes the device and hands the time to the silent clock.
    void rest();
    // On the main loop, after a change of what plays or of a volume while resting: opens the
    // device again when something can be heard.
    void wakeFromRest();
    // Makes the output a silent one on the main loop's clock (no device), logged once.
    void playSilently(const std::string& why);

    MainLoop& loop_;
    AudioSource source_;
    std::shared_ptr<AudioOutput> actual_;
    // The sound device when one opened (also `actual_` unless it could not open again after a
    // rest): kept for the output's life, since other threads may hold its address.
    std::shared_ptr<SdlAudioOutput> device_;
    // Keeps the time while the device rests; made at the first rest and kept, like the device.
    std::shared_ptr<AudioOutput> clock_;
    // The same output, published once it is connected, for calls from other threads.
    std::atomic<AudioOutput*> opened_{nullptr};
    bool closed_ = false;
    bool started_ = false;  // the engine runs the output
    bool watching_ = false; // a look for silence is due
    std::atomic<bool> resting_{false};
    std::atomic<bool> wakePosted_{false};
    // What plays changed since the last look for silence.
    std::atomic<bool> changed_{false};
    // Keeps the looks and wake-ups posted to the loop from running after the output is gone.
    std::shared_ptr<OnDemandAudioOutput*> alive_ = std::make_shared<OnDemandAudioOutput*>(this);
};

} // namespace host
