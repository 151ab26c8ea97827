#pragma once

#include "host/audio/AudioBuffer.hpp"

#include <filesystem>
#include <string>
#include <variant>

namespace host {

// Why a file gave no sound: it could not be read as a sound file at all, or it reads but cannot
// be played (a sample rate of 0, no frames, more frames than a 32-bit count holds).
struct AudioDecodeError {
    enum class Kind { unreadable, unplayable };
    Kind kind = Kind::unreadable;
    std::string message;
};

// Reads a whole sound file (WAV, OGG, FLAC, AIFF ... whatever libsndfile reads, by content) into
// 16-bit samples (louder float samples clipped). Files with more than two channels keep their first
// two. Safe on worker threads.
std::variant<AudioBuffer, AudioDecodeError> decodeAudioFile(const std::filesystem::path& path);

} // namespace host
