#pragma once

#include "host/audio/AudioNodeEvent.hpp"

#include <cstddef>
#include <functional>

namespace host {

// Where the engine's mix goes: a sound device, or a clock-driven stand-in. The output pulls
// interleaved stereo float frames at its own rate from the renderer it is given.
class AudioOutput {
public:
    using Renderer = std::function<void(float* stereoFrames, std::size_t frameCount)>;
    // Answers whether any node is playing something, so that an output on a clock can rest.
    using ActivityProbe = std::function<bool()>;

    virtual ~AudioOutput() = default;

    virtual int sampleRate() const = 0;
    // Called once by the engine before anything else.
    virtual void connect(Renderer renderer, ActivityProbe activity) = 0;
    // False when the output cannot run.
    virtual bool start() = 0;
    virtual void pause() = 0;
    // Stops pulling for good; after it returns the renderer is never called again.
    virtual void close() = 0;
    // Something started playing (a clock-driven output wakes up).
    virtual void wake() {}
    // Every node event, on the thread that caused it.
    virtual void observe(const AudioNodeEvent&) {}
};

} // namespace host
