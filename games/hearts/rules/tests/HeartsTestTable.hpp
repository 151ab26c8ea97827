#pragma once

#include "games/cards/CardList.hpp"
#include "games/cards/CardSet.hpp"
#include "games/hearts/rules/HeartsCodableCard.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"

#include <initializer_list>

namespace hearts::testing {

using cards::Rank;
using cards::RankAndSuit;
using cards::Suit;

constexpr RankAndSuit card(Rank rank, Suit suit) {
    return {rank, suit};
}

// A table of 52 snapshots, all in the stock, on which cards are placed one by one.
class TableBuilder {
public:
    TableBuilder() {
        cards_ = cards::CardSet::makeDeck([](Suit suit, Rank rank, std::int64_t sortOrder) {
            return HeartsCodableCard{suit, rank, HeartsPile::stock(), cards::Face::down, sortOrder};
        });
    }

    TableBuilder& put(const RankAndSuit& which, const HeartsPile& pile) {
        const cards::Face face = pile.isHand() || pile.isTrick() ? cards::Face::up : cards::Face::down;
        cards::moveCardToTopByRankAndSuitWithFace(cards_, which, pile, face);
        return *this;
    }

    TableBuilder& put(std::initializer_list<RankAndSuit> which, const HeartsPile& pile) {
        for (const RankAndSuit& c : which) {
            put(c, pile);
        }
        return *this;
    }

    // Deals what is left in the stock round robin, starting with `seat`, until hands hold 13.
    TableBuilder& fillHands(std::int64_t seat = 0) {
        for (const RankAndSuit& c : cards::rankAndSuits(cards::cardsInPile(cards_, HeartsPile::stock()))) {
            for (int tries = 0; tries < 4; ++tries) {
                const bool hasRoom = cards::cardsInPile(cards_, HeartsPile::hand(seat)).size() < 13;
                if (hasRoom) {
                    put(c, HeartsPile::hand(seat));
                }
                seat = seatModulo(seat + 1);
                if (hasRoom) {
                    break;
                }
            }
        }
        return *this;
    }

    HeartsFrozenCards frozen() const { return cards::frozenCards(cards_); }
    std::vector<HeartsCodableCard>& codable() { return cards_; }

private:
    std::vector<HeartsCodableCard> cards_;
};

// A ledger whose current round has this number (rounds before it empty).
inline HeartsScoreLedger ledgerAtRound(std::int64_t round) {
    HeartsScoreLedger ledger;
    for (std::int64_t n = 0; n < round; ++n) {
        ledger.finishRound();
    }
    return ledger;
}

inline std::vector<RankAndSuit> rankAndSuitsOf(const HeartsFrozenCards& list) {
    return cards::rankAndSuits(list);
}

} // namespace hearts::testing
