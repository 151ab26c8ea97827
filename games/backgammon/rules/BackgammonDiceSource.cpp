#include "games/backgammon/rules/BackgammonDiceSource.hpp"

#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <mutex>

namespace backgammon {

struct BackgammonDiceSource::Generator {
    explicit Generator(std::int64_t seed) : random(seed) {}
    // The match's copies may be read on several threads; only the controller's state draws,
    // but a lock keeps a stray draw from tearing the stream.
    std::mutex mutex;
    platform::SeededRandomNumberGenerator random;
};

BackgammonDiceSource::BackgammonDiceSource(std::int64_t seed)
    : generator_(std::make_shared<Generator>(seed)) {}

int BackgammonDiceSource::drawDie() const {
    std::lock_guard lock(generator_->mutex);
    return static_cast<int>(platform::randomInClosedRange(generator_->random, 1, 6));
}

BackgammonDiceSource BackgammonDiceSource::detached() const {
    BackgammonDiceSource copy(0);
    std::lock_guard lock(generator_->mutex);
    copy.generator_->random.randomSource =
        std::make_shared<host::Arc4RandomSource>(*generator_->random.randomSource);
    return copy;
}

} // namespace backgammon
