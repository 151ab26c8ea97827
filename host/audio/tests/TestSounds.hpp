#pragma once

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace host::testsounds {

// Writes a 16-bit WAV of `frames` frames holding a constant level on every channel (a level
// survives resampling exactly, so tests can read volumes off the mix).
inline void writeConstantWav(const std::filesystem::path& path, int sampleRate, int channels, long frames,
                             float level = 0.5f) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<float> samples(static_cast<std::size_t>(frames * channels), level);
    if (frames > 0)
        sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

// A canonical 44-byte PCM WAV header with the given fields and `dataBytes` of zeros after it.
inline void writeRawWav(const std::filesystem::path& path, std::uint32_t sampleRate, std::uint16_t channels,
                        std::uint32_t dataBytes) {
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) {
        out.write(reinterpret_cast<const char*>(&v), 4);
    };
    const auto u16 = [&out](std::uint16_t v) {
        out.write(reinterpret_cast<const char*>(&v), 2);
    };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(sampleRate);
    u32(sampleRate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

} // namespace host::testsounds
