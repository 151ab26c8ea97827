/*
 * Describes a Hearts card as text and reads and writes it through the shared card field helpers,
 * adding a range check on decoding.
 */
#include "games/hearts/rules/HeartsCodableCard.hpp"

#include "games/cards/CodableCardFields.hpp"

namespace hearts {

std::string description(const HeartsCodableCard& card) {
    return cards::cardText(card);
}

std::string longDescription(const HeartsCodableCard& card) {
    return cards::longCardText("HeartsCodableCard", card, labelledDescription(card.pile));
}

void encodeCoded(host::Encoder& encoder, const HeartsCodableCard& card) {
    cards::encodeCardFields(encoder, card);
}

void decodeCoded(const host::Decoder& decoder, HeartsCodableCard& card) {
    const auto container = decoder.keyed();
    cards::decodeCardFields(container, card);
    // Checked after the fields are filled in: 0 and 51 pass, while -1 and 52 throw and name the
    // bad value.
    if (card.sortOrder < 0 || card.sortOrder > 51) {
        container.throwDataCorrupted("sortOrder",
                                     "did not expect a value of " + std::to_string(card.sortOrder));
    }
}

} // namespace hearts
