#pragma once

#include "host/random/Arc4RandomSource.hpp"

#include <cstdint>
#include <memory>

namespace platform {

// Seeds travel in a match's creation data and daily challenges. The most negative value has
// no magnitude in 64 bits; whoever receives a seed from outside refuses it with this check.
constexpr bool isAcceptableSeed(std::int64_t seed) {
    return seed != INT64_MIN;
}

// The ARC4 source for a seed: the seed's magnitude as 8 bytes, least significant first, so
// seeds s and -s share a stream. The magnitude is taken in unsigned arithmetic, so even the
// most negative seed (refused by isAcceptableSeed) cannot overflow here.
std::shared_ptr<host::Arc4RandomSource> makeRandomSource(std::int64_t seed);

// Reproducible draws for backgammon, hearts and sea battle. Copies share one source and so one
// stream; use from one thread at a time.
struct SeededRandomNumberGenerator {
    std::shared_ptr<host::Arc4RandomSource> randomSource;

    explicit SeededRandomNumberGenerator(std::int64_t seed);

    // Two signed 32-bit draws a then b: (a << 32) XOR b, b sign-extended.
    std::uint64_t next();
    // A double in [0, 1) in steps of one millionth, from the same stream as next().
    double nextUnitDouble();
};

// Klondike's deals: as SeededRandomNumberGenerator but joined with OR. Every stored daily deal
// depends on this; never switch a game from one to the other.
struct KlondikeSeededRandomNumberGenerator {
    std::shared_ptr<host::Arc4RandomSource> randomSource;

    explicit KlondikeSeededRandomNumberGenerator(std::int64_t seed);

    // Two signed 32-bit draws a then b: (a << 32) OR b, b sign-extended.
    std::uint64_t next();
};

// The joining rules on their own, so they can be checked with known draws.
std::uint64_t joinDrawsWithXor(std::int32_t first, std::int32_t second);
std::uint64_t joinDrawsWithOr(std::int32_t first, std::int32_t second);

} // namespace platform
