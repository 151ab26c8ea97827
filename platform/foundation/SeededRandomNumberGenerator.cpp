/*
 * Turns a 64-bit seed into an ARC4 stream and serves its 32-bit draws as 64-bit words or unit
 * fractions; both generators seed alike and take two draws per word, so the joining rule alone
 * sets their words apart.
 */
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include "platform/foundation/IntegerArithmetic.hpp"

#include <array>

namespace platform {

std::shared_ptr<host::Arc4RandomSource> makeRandomSource(std::int64_t seed) {
    const std::uint64_t magnitude = unsignedMagnitude(seed);
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // Seeds 258 (0x0102) and -258 both give the bytes 2, 1, 0, 0, 0, 0, 0, 0.
        bytes[n] = static_cast<std::uint8_t>(magnitude >> (8 * n));
    }
    return std::make_shared<host::Arc4RandomSource>(bytes);
}

std::uint64_t joinDrawsWithXor(std::int32_t first, std::int32_t second) {
    const auto high = static_cast<std::uint64_t>(static_cast<std::int64_t>(first)) << 32;
    const auto low = static_cast<std::uint64_t>(static_cast<std::int64_t>(second));
    // A negative second draw has all ones in its upper half, so XOR inverts the first draw there:
    // 1 and -1 give 0xFFFFFFFEFFFFFFFF.
    return high ^ low;
}

std::uint64_t joinDrawsWithOr(std::int32_t first, std::int32_t second) {
    const auto high = static_cast<std::uint64_t>(static_cast<std::int64_t>(first)) << 32;
    const auto low = static_cast<std::uint64_t>(static_cast<std::int64_t>(second));
    // Equal to the XOR result unless the second draw is negative, which sets the whole upper half:
    // 1 and -1 give 0xFFFFFFFFFFFFFFFF.
    return high | low;
}

SeededRandomNumberGenerator::SeededRandomNumberGenerator(std::int64_t seed)
    : randomSource(makeRandomSource(seed)) {}

std::uint64_t SeededRandomNumberGenerator::next() {
    // Separate statements fix the draw order; two calls written as arguments could run in either
    // order.
    const std::int32_t first = randomSource->nextInt();
    const std::int32_t second = randomSource->nextInt();
    return joinDrawsWithXor(first, second);
}

double SeededRandomNumberGenerator::nextUnitDouble() {
    return static_cast<double>(randomSource->nextIntWithUpperBound(1000000)) / 1000000.0;
}

KlondikeSeededRandomNumberGenerator::KlondikeSeededRandomNumberGenerator(std::int64_t seed)
    : randomSource(makeRandomSource(seed)) {}

std::uint64_t KlondikeSeededRandomNumberGenerator::next() {
    const std::int32_t first = randomSource->nextInt();
    const std::int32_t second = randomSource->nextInt();
    return joinDrawsWithOr(first, second);
}

} // namespace platform
