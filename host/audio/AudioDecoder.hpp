#pragma once

#include "host/audio/AudioBuffer.hpp"

#include <filesystem>
#include <string>
#include <variant>

namespace host {

// Reads a whole sound file (WAV, OGG, FLAC, AIFF ... whatever libsndfile reads, by content) into
// float samples. Files with more than two channels keep their first two. Refused, with a reason
// text: unreadable or unknown files, a sample rate of 0, no frames, and more frames than a
// 32-bit frame count holds. Safe on worker threads.
std::variant<AudioBuffer, std::string> decodeAudioFile(const std::filesystem::path& path);

} // namespace host
