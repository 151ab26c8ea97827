#include "host/audio/AudioDecoder.hpp"

#include <sndfile.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace host {

namespace {
AudioDecodeError unreadable(std::string message) {
    return {AudioDecodeError::Kind::unreadable, std::move(message)};
}
AudioDecodeError unplayable(std::string message) {
    return {AudioDecodeError::Kind::unplayable, std::move(message)};
}
} // namespace

std::variant<AudioBuffer, AudioDecodeError> decodeAudioFile(const std::filesystem::path& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file) return unreadable("cannot read " + path.string() + ": " + sf_strerror(nullptr));
    if (info.samplerate <= 0) return unplayable("the sound " + path.string() + " has no sample rate");
    if (info.channels <= 0) return unplayable("the sound " + path.string() + " has no channels");
    if (info.frames <= 0) return unplayable("the sound " + path.string() + " has no frames");
    if (static_cast<std::uint64_t>(info.frames) > std::numeric_limits<std::uint32_t>::max()) {
        return unplayable("the sound " + path.string() + " is too long");
    }

    const auto frames = static_cast<std::size_t>(info.frames);
    const auto fileChannels = static_cast<std::size_t>(info.channels);
    std::vector<float> interleaved(frames * fileChannels);
    const auto read = sf_readf_float(file.get(), interleaved.data(), info.frames);
    if (read <= 0) return unreadable("cannot decode " + path.string());

    AudioBuffer buffer;
    buffer.sampleRate = info.samplerate;
    buffer.channels = info.channels >= 2 ? 2 : 1;
    const auto kept = static_cast<std::size_t>(read);
    if (fileChannels <= 2) {
        interleaved.resize(kept * fileChannels);
        buffer.samples = std::move(interleaved);
    } else {
        buffer.samples.resize(kept * 2);
        for (std::size_t f = 0; f < kept; ++f) {
            buffer.samples[2 * f] = interleaved[f * fileChannels];
            buffer.samples[2 * f + 1] = interleaved[f * fileChannels + 1];
        }
    }
    return buffer;
}

} // namespace host
