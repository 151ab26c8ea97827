#include "games/klondike/rules/KlondikeCodableCard.hpp"

#include "games/cards/CodableCardFields.hpp"

namespace klondike {

std::string description(const KlondikeCodableCard& card) {
    return cards::cardText(card);
}

std::string longDescription(const KlondikeCodableCard& card) {
    return cards::longCardText("KlondikeCodableCard", card, caseLiteral(card.pile));
}

void encodeCoded(host::Encoder& encoder, const KlondikeCodableCard& card) {
    cards::encodeCardFields(encoder, card);
}

void decodeCoded(const host::Decoder& decoder, KlondikeCodableCard& card) {
    cards::decodeCardFields(decoder.keyed(), card);
}

} // namespace klondike
