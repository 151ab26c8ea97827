#pragma once

#include <cstddef>
#include <vector>

namespace host {

// Decoded sound: interleaved 32-bit float samples, one or two channels. Immutable once made;
// shared between every node that plays it.
struct AudioBuffer {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    // Seconds at the buffer's own rate.
    double duration() const { return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
};

} // namespace host
