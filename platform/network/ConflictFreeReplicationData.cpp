/*
 * Builds tiebreakers that order changes by second first and by random bits within a second.
 */
#include "platform/network/ConflictFreeReplicationData.hpp"

#include "host/random/SecureRandom.hpp"

#include <algorithm>
#include <chrono>

namespace platform {

std::int64_t replicationTiebreaker(std::int64_t unixSeconds, std::uint16_t randomBits) {
    // (t + 1) * 65536 must stay below 2^63.
    constexpr std::int64_t lastSecond = (std::int64_t{1} << 47) - 2;
    const std::int64_t t = std::clamp<std::int64_t>(unixSeconds, 0, lastSecond);
    // Second 0 gives 1 to 65536 and second 1 gives 65537 to 131072, so ranges never overlap and
    // exceed a new register's 0.
    return (t + 1) * 65536 - randomBits;
}

std::int64_t currentReplicationTiebreaker() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto bits = static_cast<std::uint16_t>(host::secureRandomUInt64() & 0xFFFF);
    return replicationTiebreaker(static_cast<std::int64_t>(seconds), bits);
}

} // namespace platform
