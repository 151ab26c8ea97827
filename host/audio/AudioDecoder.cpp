#include "host/audio/AudioDecoder.hpp"

#include <sndfile.h>

#include <algorithm>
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
    if (!file)
        return unreadable("cannot read " + path.string() + ": " + sf_strerror(nullptr));
    if (info.samplerate <= 0)
        return unplayable("the sound " + path.string() + " has no sample rate");
    if (info.channels <= 0)
        return unplayable("the sound " + path.string() + " has no channels");
    if (info.frames <= 0)
        return unplayable("the sound " + path.string() + " has no frames");
    if (static_cast<std::uint64_t>(info.frames) > std::numeric_limits<std::uint32_t>::max()) {
        return unplayable("the sound " + path.string() + " is too long");
    }

    // Read a block at a time as floats (libsndfile converts every encoding to them) and kept as
    // 16-bit values: the whole file is never held as floats.
    const auto fileChannels = static_cast<std::size_t>(info.channels);
    AudioBuffer buffer;
    buffer.sampleRate = info.samplerate;
    buffer.channels = info.channels >= 2 ? 2 : 1;
    const auto keptChannels = static_cast<std::size_t>(buffer.channels);
    // The header's count is only a promise: a damaged file must not reserve gigabytes.
    constexpr sf_count_t reservedAtMost = sf_count_t{1} << 22;
    buffer.pcm.reserve(static_cast<std::size_t>(std::min(info.frames, reservedAtMost)) * keptChannels);
    constexpr sf_count_t blockFrames = 4096;
    std::vector<float> block(static_cast<std::size_t>(blockFrames) * fileChannels);
    for (;;) {
        const sf_count_t read = sf_readf_float(file.get(), block.data(), blockFrames);
        if (read <= 0)
            break;
        for (std::size_t f = 0; f < static_cast<std::size_t>(read); ++f) {
            for (std::size_t c = 0; c < keptChannels; ++c)
                buffer.pcm.push_back(AudioBuffer::toPcm(block[f * fileChannels + c]));
        }
    }
    if (buffer.pcm.empty())
        return unreadable("cannot decode " + path.string());
    buffer.pcm.shrink_to_fit(); // a file may hold fewer frames than its header said
    return buffer;
}

} // namespace host
