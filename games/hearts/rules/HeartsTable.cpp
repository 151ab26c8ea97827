/*
 * Derives a repeatable, non-negative seed from the order of the stock, by hashing two bytes per
 * card and folding the digest's first eight bytes into one integer.
 */
#include "games/hearts/rules/HeartsTable.hpp"

#include "host/crypto/Sha256.hpp"

#include <limits>

namespace hearts {

std::int64_t nextRoundSeed(const std::vector<cards::RankAndSuit>& stockBottomFirst) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(stockBottomFirst.size() * 2);
    for (const cards::RankAndSuit& card : stockBottomFirst) {
        bytes.push_back(static_cast<std::uint8_t>(cards::caseIndex(card.rank)));
        bytes.push_back(static_cast<std::uint8_t>(cards::caseIndex(card.suit)));
    }
    const host::Sha256Digest digest = host::Sha256::hash(bytes);
    std::uint64_t pattern = 0;
    // Counting down puts digest[0] in the lowest byte, whatever the machine's byte order.
    for (int n = 7; n >= 0; --n) {
        pattern = (pattern << 8) | digest[static_cast<std::size_t>(n)];
    }
    return seedMagnitude(pattern);
}

std::int64_t seedMagnitude(std::uint64_t pattern) {
    const bool negative = (pattern >> 63) != 0;
    const std::uint64_t magnitude = negative ? ~pattern + 1 : pattern;
    // Negating 2^63 gives 2^63 again, one above the int64 maximum, so it is clamped; a pattern of
    // all ones simply becomes 1.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(magnitude);
}

} // namespace hearts
