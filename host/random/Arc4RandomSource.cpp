/*
 * Implements the RC4 generator and the integer draws on top of it. The constructor mixes the key
 * into a permutation of 0 to 255, and all draws go through nextByte, which advances the shared
 * state, so mixing kinds of draws still consumes one stream in call order.
 */
#include "host/random/Arc4RandomSource.hpp"

#include <utility>

namespace host {

Arc4RandomSource::Arc4RandomSource(std::span<const std::uint8_t> seed) {
    static constexpr std::uint8_t zeroKey[1] = {0};
    const std::span<const std::uint8_t> key = seed.empty() ? std::span<const std::uint8_t>(zeroKey) : seed;
    for (std::size_t n = 0; n < state_.size(); ++n) {
        state_[n] = static_cast<std::uint8_t>(n);
    }
    std::uint8_t j = 0;
    for (std::size_t n = 0; n < state_.size(); ++n) {
        j = static_cast<std::uint8_t>(j + state_[n] + key[n % key.size()]);
        std::swap(state_[n], state_[j]);
    }
}

std::uint8_t Arc4RandomSource::nextByte() {
    i_ = static_cast<std::uint8_t>(i_ + 1);
    j_ = static_cast<std::uint8_t>(j_ + state_[i_]);
    std::swap(state_[i_], state_[j_]);
    return state_[static_cast<std::uint8_t>(state_[i_] + state_[j_])];
}

std::uint32_t Arc4RandomSource::nextUInt32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= static_cast<std::uint32_t>(nextByte()) << shift;
    }
    return value;
}

std::int32_t Arc4RandomSource::nextInt() {
    return static_cast<std::int32_t>(nextUInt32());
}

std::uint32_t Arc4RandomSource::nextIntWithUpperBound(std::uint32_t upperBound) {
    // Also keeps zero away from the remainder operations below.
    if (upperBound == 0) {
        return 0;
    }
    // 2^32 mod n, computed in 32 bits: the low values that would make the result biased.
    const std::uint32_t rejectBelow = static_cast<std::uint32_t>(-upperBound) % upperBound;
    for (;;) {
        const std::uint32_t draw = nextUInt32();
        // With bound 10, 2^32 mod 10 is 6, so draws 0 to 5 are rejected. The 4294967290 left
        // divide evenly among ten results.
        if (draw >= rejectBelow) {
            return draw % upperBound;
        }
    }
}

} // namespace host
