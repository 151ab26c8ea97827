/*
 * Passes on secure 64-bit draws, and makes match seeds by redrawing until isAcceptableSeed agrees.
 */
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"

#include "host/random/SecureRandom.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

namespace platform {

std::uint64_t PsuedoRandomNumberGenerator::next() {
    return host::secureRandomUInt64();
}

std::int64_t makeFreshSeed() {
    // Redrawing rather than adjusting a refused value keeps the accepted seeds equally likely.
    for (;;) {
        const auto seed = static_cast<std::int64_t>(host::secureRandomUInt64());
        if (isAcceptableSeed(seed)) {
            return seed;
        }
    }
}

} // namespace platform
