/*
 * Keeps the random generator behind a shared pointer, so that copying a source shares its sequence
 * while detaching one splits it off.
 */
#include "games/backgammon/rules/BackgammonDiceSource.hpp"

#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

namespace backgammon {

struct BackgammonDiceSource::Generator {
    explicit Generator(std::int64_t seed) : random(seed) {}
    platform::SeededRandomNumberGenerator random;
};

BackgammonDiceSource::BackgammonDiceSource(std::int64_t seed)
    : generator_(std::make_shared<Generator>(seed)) {}

// Const although it advances the sequence: only the pointer is const here, not the generator it
// points to.
int BackgammonDiceSource::drawDie() const {
    return static_cast<int>(platform::randomInClosedRange(generator_->random, 1, 6));
}

BackgammonDiceSource BackgammonDiceSource::detached() const {
    BackgammonDiceSource copy(0);
    // Copies the random source itself, replacing the one seeded with 0; sharing the pointer would
    // keep both on one sequence.
    copy.generator_->random.randomSource =
        std::make_shared<host::Arc4RandomSource>(*generator_->random.randomSource);
    return copy;
}

} // namespace backgammon
