#pragma once

#include "host/audio/AudioOutput.hpp"

#include <memory>
#include <vector>

namespace host {

class MainLoop;

// An output without a device that keeps time on a main loop's clock. It rests while nothing
// plays.
// - Recording (the output of tests): mixes in steps of `step` seconds and keeps the mixed
//   samples and every node event with its clock time.
// - Silent (the stand-in when no sound device opens): mixes nothing and wakes the loop only
//   when a buffer ends, so that its completion runs when the sound would have ended; a change
//   of what plays counts from the moment it is made.
class ClockAudioOutput : public AudioOutput {
public:
    struct Event {
        double time = 0.0;
        AudioNodeEvent event;
    };

    ClockAudioOutput(MainLoop& loop, bool recording, int sampleRate = 48000, double step = 0.01);
    ~ClockAudioOutput() override;

    int sampleRate() const override { return sampleRate_; }
    void connect(AudioSource source) override;
    bool start() override;
    void pause() override;
    void close() override;
    void willChange() override;
    void wake() override;
    void observe(const AudioNodeEvent& event) override;

    // Recording only: everything mixed so far (interleaved stereo, from the first step), and
    // the events in order.
    const std::vector<float>& samples() const;
    const std::vector<Event>& events() const;
    // The clock time of the first rendered frame.
    double recordingStart() const;
    // The largest absolute sample of either channel between two clock times.
    float peakBetween(double from, double to) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    int sampleRate_;
};

} // namespace host
