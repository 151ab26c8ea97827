#pragma once

#include <cstdint>
#include <span>

namespace host {

// The operating system's cryptographically secure random source (getrandom).
// Fills every byte; a source that cannot be read ends the program, as there is no safe
// fallback for fresh seeds.
void fillSecureRandom(std::span<std::uint8_t> bytes);

// Eight secure random bytes as one value (native byte order).
std::uint64_t secureRandomUInt64();

} // namespace host
