#include "games/backgammon/session/Backgammon.hpp"

#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"

#include <limits>

namespace backgammon {

namespace {

// Eight bytes of system randomness; the smallest value has no absolute value for the seeded
// dice, so it is drawn again.
std::int64_t drawSeed() {
    platform::PsuedoRandomNumberGenerator random;
    for (;;) {
        const auto seed = static_cast<std::int64_t>(random.next());
        if (seed != std::numeric_limits<std::int64_t>::min()) {
            return seed;
        }
    }
}

} // namespace

Backgammon::GameCreationDataType Backgammon::newGameCreationData(const ConfigurationType&) {
    return {BackgammonCreateSessionMessageData::newGame{host::UUID::random(), drawSeed()}};
}

Backgammon::GameCreationDataType Backgammon::restartCreationData(const ConfigurationType&) {
    return {BackgammonCreateSessionMessageData::restart{host::UUID::random(), drawSeed()}};
}

} // namespace backgammon
