/*
 * Hands single cards to the shared card helpers for text and coding, and builds tables whose
 * foundations are filled up to a given pip.
 */
#include "games/klondike/rules/KlondikeCodableCard.hpp"

#include "games/cards/CodableCardFields.hpp"
#include "games/klondike/rules/KlondikeRulesMarshall.hpp"

namespace klondike {

std::string description(const KlondikeCodableCard& card) {
    return cards::cardText(card);
}

std::string longDescription(const KlondikeCodableCard& card) {
    return cards::longCardText("KlondikeCodableCard", card, caseLiteral(card.pile));
}

std::vector<KlondikeCodableCard> foundationsUpTo(int highestPip) {
    std::vector<KlondikeCodableCard> table;
    for (const KlondikePile foundation : KlondikePiles::foundationPiles) {
        // The dereference relies on droppableSuit giving a suit for each foundation pile.
        const cards::Suit suit = *KlondikeRulesMarshall::droppableSuit(foundation);
        for (int pip = 1; pip <= highestPip; ++pip) {
            // Rank values fall as pips rise: pip 2 casts 12, pip 13 casts 1. The ace is named
            // directly instead of going through that formula.
            const cards::Rank rank = pip == 1 ? cards::Rank::ace : static_cast<cards::Rank>(14 - pip);
            table.push_back({suit, rank, foundation, cards::Face::up, pip});
        }
    }
    return table;
}

void encodeCoded(host::Encoder& encoder, const KlondikeCodableCard& card) {
    cards::encodeCardFields(encoder, card);
}

void decodeCoded(const host::Decoder& decoder, KlondikeCodableCard& card) {
    cards::decodeCardFields(decoder.keyed(), card);
}

} // namespace klondike
