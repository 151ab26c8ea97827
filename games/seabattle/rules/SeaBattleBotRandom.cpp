/*
 * Wraps a platform generator in a closure that owns it, so system and seeded draws reach the
 * probability and index helpers through the same next().
 */
#include "games/seabattle/rules/SeaBattleBotRandom.hpp"

#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

namespace seabattle {

SeaBattleBotRandom SeaBattleBotRandom::system() {
    return SeaBattleBotRandom(
        [generator = platform::PsuedoRandomNumberGenerator{}]() mutable { return generator.next(); });
}

SeaBattleBotRandom SeaBattleBotRandom::seeded(std::int64_t seed) {
    // The one seed without a magnitude is refused; its neighbour draws the same stream kind.
    const std::int64_t usable = platform::isAcceptableSeed(seed) ? seed : seed + 1;
    // The lambda is mutable because each draw advances the generator stored inside it.
    return SeaBattleBotRandom(
        [generator = platform::SeededRandomNumberGenerator(usable)]() mutable { return generator.next(); });
}

float SeaBattleBotRandom::nextProbability() {
    // The shift keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and never rounds up to 1.
    return static_cast<float>(next() >> 40) * 0x1.0p-24f;
}

std::uint64_t SeaBattleBotRandom::nextIndex(std::uint64_t count) {
    return platform::randomBelow(*this, count);
}

} // namespace seabattle
