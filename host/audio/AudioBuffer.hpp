#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

// Decoded sound: interleaved 16-bit samples, one or two channels. Sixteen bits are what the
// sound files hold (their ADPCM decodes to 16-bit values), so they keep every sample exactly in
// half the memory of floats. Immutable once made; shared between every node that plays it.
struct AudioBuffer {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> pcm;

    std::size_t frameCount() const {
        return channels > 0 ? pcm.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Seconds at the buffer's own rate.
    double duration() const { return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0; }

    // The sample at `index` as the mixer reads it: -1 up to just under 1.
    float sample(std::size_t index) const { return static_cast<float>(pcm[index]) * (1.0f / 32768.0f); }
    // The 16-bit value nearest a sample of -1...1; louder values are clipped to the range, and
    // one that is not a number is silence.
    static std::int16_t toPcm(float value) {
        if (std::isnan(value))
            return 0;
        return static_cast<std::int16_t>(std::lround(std::clamp(value * 32768.0f, -32768.0f, 32767.0f)));
    }
};

} // namespace host
