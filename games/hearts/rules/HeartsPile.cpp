/*
 * Gives a pile its seat, its integer code and its texts, and lists the 17 piles in one fixed
 * order. Decoding searches that list for the pile with the given code instead of taking the number
 * apart, so code() alone defines the mapping in both directions.
 */
#include "games/hearts/rules/HeartsPile.hpp"

#include "platform/foundation/FatalError.hpp"

namespace hearts {

namespace {
const char* kindName(HeartsPile::Kind kind) {
    switch (kind) {
    case HeartsPile::Kind::stock:
        return ".stock";
    case HeartsPile::Kind::hand:
        return ".hand";
    case HeartsPile::Kind::trade:
        return ".trade";
    case HeartsPile::Kind::trick:
        return ".trick";
    case HeartsPile::Kind::score:
        return ".score";
    }
    return "";
}
} // namespace

std::int64_t HeartsPile::seat() const {
    // Stops instead of returning the stored 0, which would pass for the real seat 0.
    if (isStock()) {
        platform::fatalError("cannot get a seat from " + description(*this) + " pile");
    }
    return seatNumber;
}

std::int64_t HeartsPile::code() const {
    // The kind's position in the enumeration gives the hundreds: trick is 3, so seat 2's trick
    // pile is 3 * 100 + 2 = 302. Reordering Kind would change the codes of stored data.
    return isStock() ? 0 : static_cast<std::int64_t>(kind) * 100 + seatNumber;
}

std::array<HeartsPile, 4> HeartsPile::allHands() {
    return {hand(0), hand(1), hand(2), hand(3)};
}

std::array<HeartsPile, 4> HeartsPile::allTrades() {
    return {trade(0), trade(1), trade(2), trade(3)};
}

std::array<HeartsPile, 4> HeartsPile::allTricks() {
    return {trick(0), trick(1), trick(2), trick(3)};
}

std::array<HeartsPile, 4> HeartsPile::allScores() {
    return {score(0), score(1), score(2), score(3)};
}

const std::array<HeartsPile, 17>& HeartsPile::allPiles() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::array<HeartsPile, 17> piles = [] {
        std::array<HeartsPile, 17> all{};
        std::size_t n = 0;
        all[n++] = stock();
        for (const auto& group : {allHands(), allTrades(), allTricks(), allScores()}) {
            for (const HeartsPile& pile : group) {
                all[n++] = pile;
            }
        }
        return all;
    }();
    return piles;
}

std::string description(const HeartsPile& pile) {
    std::string text = kindName(pile.kind);
    if (!pile.isStock()) {
        text += std::to_string(pile.seatNumber);
    }
    return text;
}

std::string labelledDescription(const HeartsPile& pile) {
    std::string text = kindName(pile.kind);
    if (!pile.isStock()) {
        text += "(seat: " + std::to_string(pile.seatNumber) + ")";
    }
    return text;
}

void encodeCoded(host::Encoder& encoder, const HeartsPile& pile) {
    encoder.encode(pile.code());
}

void decodeCoded(const host::Decoder& decoder, HeartsPile& pile) {
    const auto n = decoder.decode<std::int64_t>();
    // A number such as 104 has a known kind but no such seat, so it matches no pile and is
    // reported as corrupted data.
    for (const HeartsPile& candidate : HeartsPile::allPiles()) {
        if (candidate.code() == n) {
            pile = candidate;
            return;
        }
    }
    decoder.throwDataCorrupted("did not expect a value of " + std::to_string(n));
}

} // namespace hearts
