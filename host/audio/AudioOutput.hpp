#pragma once

#include "host/audio/AudioNodeEvent.hpp"

#include <cstddef>
#include <functional>
#include <optional>

namespace host {

// What an output pulls from: the engine's mix, interleaved stereo float frames at the output's
// rate.
struct AudioSource {
    // Mixes `frameCount` frames into `stereoFrames`.
    std::function<void(float* stereoFrames, std::size_t frameCount)> render;
    // Plays `frameCount` frames without mixing them: positions move and buffers end (and
    // complete) as `render` would have it. For an output that nobody hears.
    std::function<void(std::size_t frameCount)> skip;
    // Frames until the first of the buffers playing now ends, at the current rates; none while
    // nothing plays (an output on a clock can then rest).
    std::function<std::optional<std::size_t>()> framesUntilNextEnd;
    // Whether anything that plays can be heard: a buffer plays on a node whose volume and
    // mixers' volumes are all above zero. A device nobody would hear can rest meanwhile.
    std::function<bool()> audible;
};

// Where the engine's mix goes: a sound device, or a clock-driven stand-in.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual int sampleRate() const = 0;
    // Called once by the engine before anything else.
    virtual void connect(AudioSource source) = 0;
    // Readies the device ahead of the first start (an output that opens on demand opens now).
    virtual void prepare() {}
    // False when the output cannot run.
    virtual bool start() = 0;
    virtual void pause() = 0;
    // Stops pulling for good; after it returns the source is never called again.
    virtual void close() = 0;
    // What plays is about to change (a buffer scheduled, a node started, a rate set): an output
    // that catches up with the time only now and then does so first, so that the change counts
    // from now rather than from its last step.
    virtual void willChange() {}
    // What plays changed (something started, a rate or a volume was set): an output on a clock
    // wakes up or plans its next step anew.
    virtual void wake() {}
    // Every node event, on the thread that caused it.
    virtual void observe(const AudioNodeEvent&) {}
};

} // namespace host
