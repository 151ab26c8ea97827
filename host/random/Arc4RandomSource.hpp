#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace host {

// A deterministic random source over the RC4 key stream. Every device that is given the
// same seed bytes draws exactly the same values, which is what reproducible deals and
// dice across a match's devices rely on. Not a cryptographic source.
//
// The stream is defined precisely, so it is identical on every build and device:
// - construction runs the standard RC4 key schedule over the seed bytes (an empty seed is
//   keyed as one zero byte) and discards no key stream;
// - each draw of 32 bits takes the next four key-stream bytes, the first one as the least
//   significant byte (little-endian);
// - nextInt returns those 32 bits reinterpreted as a signed 32-bit integer;
// - nextIntWithUpperBound draws unbiased by rejection: with bound n, 32-bit draws u with
//   u < (2^32 mod n) are rejected and drawn again, the first other draw gives u mod n.
// Not thread safe: one thread at a time, because the draw order is the stream.
class Arc4RandomSource {
public:
    explicit Arc4RandomSource(std::span<const std::uint8_t> seed);

    // The next key-stream byte.
    std::uint8_t nextByte();
    // The next 32 bits, least significant byte first.
    std::uint32_t nextUInt32();
    // A value in the signed 32-bit range.
    std::int32_t nextInt();
    // A value in [0, upperBound). A bound of 0 has no values: it returns 0 and draws nothing.
    std::uint32_t nextIntWithUpperBound(std::uint32_t upperBound);

private:
    std::array<std::uint8_t, 256> state_{};
    std::uint8_t i_ = 0;
    std::uint8_t j_ = 0;
};

} // namespace host
