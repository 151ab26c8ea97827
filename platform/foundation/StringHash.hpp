#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A stable 64-bit number from a text: the first 8 bytes of the SHA-256 digest of its UTF-8
// bytes, read little-endian as a signed integer. The same on every device and run; the network
// layer derives player numbers from aliases with it. Callers that need a non-negative number
// use unsignedMagnitude (the most negative value has no positive counterpart).
std::int64_t sha256(std::string_view text);

} // namespace platform
