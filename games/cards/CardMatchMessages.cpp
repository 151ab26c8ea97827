/*
 * Codes both deal messages through one field list and one decoding step, so they share the same
 * keys and the same seed check.
 */
#include "games/cards/CardMatchMessages.hpp"

#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <string>

namespace cards {

namespace {

// Neither deal type has a `codedFields` member, so the header's generic coders don't apply and
// decoding can add its check.
template <typename Deal>
constexpr host::KeyedFields dealFields{host::keyedField("matchID", &Deal::matchID),
                                       host::keyedField("seed", &Deal::seed)};

template <typename Deal> void decodeDeal(const host::Decoder& decoder, Deal& deal) {
    dealFields<Deal>.decode(decoder, deal);
    // Needs the decoded seed, so it runs last; on refusal `deal` already holds the rejected
    // values.
    if (!platform::isAcceptableSeed(deal.seed)) {
        decoder.keyed().throwDataCorrupted("seed", "did not expect a value of " + std::to_string(deal.seed));
    }
}

} // namespace

void encodeCoded(host::Encoder& encoder, const NewDeal& deal) {
    dealFields<NewDeal>.encode(encoder, deal);
}
void decodeCoded(const host::Decoder& decoder, NewDeal& deal) {
    decodeDeal(decoder, deal);
}
void encodeCoded(host::Encoder& encoder, const Redeal& deal) {
    dealFields<Redeal>.encode(encoder, deal);
}
void decodeCoded(const host::Decoder& decoder, Redeal& deal) {
    decodeDeal(decoder, deal);
}

} // namespace cards
