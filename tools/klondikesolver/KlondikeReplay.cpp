/*
 * Applies solver requests to a full table of cards and reports why one is refused. play() turns a
 * stock drag into an ordinary move and sends the rest to draw() or move(). Both check first and
 * change nothing on refusal; after that they update the table through putOnTop(), write the ledger
 * and count one move. A move also turns up uncovered tableau cards and may finish the whole game,
 * so isWon() can become true well before every card was moved by a request.
 */
#include "tools/klondikesolver/KlondikeReplay.hpp"

#include "games/cards/CardList.hpp"
#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/rules/KlondikeRulesMarshall.hpp"

#include <algorithm>

namespace klondike::solver {

KlondikeReplay::KlondikeReplay(std::int64_t seed, KlondikeGameMode gameMode)
    : gameMode_(gameMode), table_(KlondikeDeal::dealtTable(seed, gameMode)) {}

// Finds the card by rank and suit, wherever it lies, and gives it a sort order one above the
// pile's highest. Cards keep their place in table_; only pile and sortOrder say where they are, so
// several cards must be put down bottom card first.
void KlondikeReplay::putOnTop(const cards::RankAndSuit& card, KlondikePile pile, cards::Face face) {
    const std::int64_t highest = cards::highestSortOrderInPile(table_, pile);
    for (KlondikeCodableCard& c : table_) {
        if (cards::rankAndSuit(c) == card) {
            c.pile = pile;
            c.sortOrder = highest + 1;
            c.face = face;
            return;
        }
    }
}

bool KlondikeReplay::play(const KlondikeAction& action, std::string* refusal) {
    if (action.kind == KlondikeAction::Kind::dragStockTop) {
        const auto top = cards::topCardInPile(table_, KlondikePile::stock);
        if (!top) {
            if (refusal) {
                *refusal = "no stock card to drag";
            }
            return false;
        }
        // Goes through the same pickup and drop checks as any move, so the rules decide whether
        // the drag is allowed.
        return move(KlondikeAction::move({cards::rankAndSuit(*top)}, KlondikePile::waste), refusal);
    }
    return action.kind == KlondikeAction::Kind::draw ? draw(refusal) : move(action, refusal);
}

bool KlondikeReplay::draw(std::string* refusal) {
    std::vector<KlondikeCodableCard> stock = cards::cardsInPile(table_, KlondikePile::stock);
    const std::vector<KlondikeCodableCard> waste = cards::cardsInPile(table_, KlondikePile::waste);
    if (stock.empty() && waste.empty()) {
        if (refusal) {
            *refusal = "draw from an empty stock and waste";
        }
        return false;
    }
    // Opened only after the refusal check, so a refused draw leaves no group. A flip and the draw
    // that follows share one group and count as one move.
    ledger_.beginGroup();
    if (stock.empty()) {
        // From the waste's top downwards: the top card goes to the stock's bottom and the first
        // card drawn ends on top again, so each pass deals the same order.
        for (auto it = waste.rbegin(); it != waste.rend(); ++it) {
            putOnTop(cards::rankAndSuit(*it), KlondikePile::stock, cards::Face::down);
        }
        statistics_.numberOfDeckFlips += 1;
        ledger_.record(KlondikeMove{KlondikeMove::deckFlip{}});
        stock = cards::cardsInPile(table_, KlondikePile::stock);
    }
    const std::size_t count = gameMode_ == KlondikeGameMode::oneCardDraw ? 1 : 3;
    // Taken after a possible flip, from the top down. With fewer than three cards left, those are
    // all that turn.
    std::vector<KlondikeCodableCard> turned = cards::topCardsInPile(table_, KlondikePile::stock, count);
    std::vector<KlondikeCodableCard> bottomFirst(turned.rbegin(), turned.rend());
    ledger_.recordMoved(bottomFirst, KlondikePile::waste);
    // The stock's top card goes down first, so the last card turned ends on top of the waste and
    // is the playable one.
    for (const KlondikeCodableCard& card : turned) {
        putOnTop(cards::rankAndSuit(card), KlondikePile::waste, cards::Face::up);
    }
    ledger_.endGroup();
    statistics_.numberOfMoves += 1;
    return true;
}

bool KlondikeReplay::move(const KlondikeAction& action, std::string* refusal) {
    std::vector<KlondikeCodableCard> moved;
    for (const cards::RankAndSuit& card : action.cards) {
        auto found = cards::firstCardForRankAndSuit(table_, card);
        if (!found) {
            return false;
        }
        // Copies from before the move: they still name the old pile when the ledger records them,
        // and keep the request's order, bottom card first.
        moved.push_back(*found);
    }
    const KlondikeRulesMarshall marshall(gameMode_);
    if (!marshall.canPickUp(moved, table_, refusal)) {
        // Keeps a reason given by the marshall and fills in a general one only when it left the
        // text empty.
        if (refusal && refusal->empty()) {
            *refusal = cards::cardListText(moved) + " can not be picked up";
        }
        return false;
    }
    if (!marshall.canDrop(moved, action.to, table_, refusal)) {
        if (refusal && refusal->empty()) {
            *refusal = cards::cardListText(moved) + " can not be dropped on " + description(action.to);
        }
        return false;
    }
    ledger_.beginGroup();
    ledger_.recordMoved(moved, action.to);
    for (const KlondikeCodableCard& card : moved) {
        putOnTop(cards::rankAndSuit(card), action.to, cards::Face::up);
    }
    // The order counts: an uncovered card must be face up before the completion check, which gives
    // up on any face-down card. Both stay inside the group, so their records belong to this move.
    revealTableauTopCards();
    completeIfPossible();
    statistics_.numberOfMoves += 1;
    ledger_.endGroup();
    return true;
}

void KlondikeReplay::revealTableauTopCards() {
    for (KlondikePile pile : KlondikePiles::tableauPiles) {
        if (auto top = cards::topCardInPile(table_, pile); top && top->face == cards::Face::down) {
            for (KlondikeCodableCard& card : table_) {
                if (card == *top) {
                    card.face = cards::Face::up;
                }
            }
            ledger_.record(KlondikeMove{KlondikeMove::revealed{cards::rankAndSuit(*top), pile}});
        }
    }
}

void KlondikeReplay::completeIfPossible() {
    const bool anyDown = std::any_of(table_.begin(), table_.end(), [](const KlondikeCodableCard& c) {
        return c.face == cards::Face::down;
    });
    if (anyDown || !cards::cardsInPile(table_, KlondikePile::stock).empty() ||
        !cards::cardsInPile(table_, KlondikePile::waste).empty()) {
        return;
    }
    // Rounds over the foundations in the game's order until every card is up.
    while (!isWon()) {
        bool movedAny = false;
        for (KlondikePile foundation : KlondikePiles::foundationPiles) {
            const cards::Suit suit = *KlondikeRulesMarshall::droppableSuit(foundation);
            const auto top = cards::topCardInPile(table_, foundation);
            if (top && top->rank == cards::Rank::king) {
                continue;
            }
            // The foundation's next card: an ace on an empty one, otherwise one pip above its top.
            const int wantedPip = top ? KlondikeRulesMarshall::pipValue(top->rank) + 1 : 1;
            // Ranks other than the ace count down from the king, so pip 13 is 14 - 13 = 1 and pip
            // 2 is 12. The ace does not fit that formula and is named directly.
            const cards::Rank wanted =
                wantedPip == 1 ? cards::Rank::ace : static_cast<cards::Rank>(14 - wantedPip);
            const auto card = cards::firstCardWithRankAndSuit(table_, wanted, suit);
            if (!card) {
                continue;
            }
            const auto topOfItsPile = cards::topCardInPile(table_, card->pile);
            // The wanted card can be played only from the top of its pile; a covered one waits for
            // a later round.
            if (topOfItsPile && *topOfItsPile == *card) {
                ledger_.record(
                    KlondikeMove{KlondikeMove::moved{{cards::rankAndSuit(*card)}, card->pile, foundation}});
                putOnTop(cards::rankAndSuit(*card), foundation, cards::Face::up);
                movedAny = true;
            }
        }
        // A round without a move would repeat forever, so the loop ends here.
        if (!movedAny) {
            return;
        }
    }
}

bool KlondikeReplay::isWon() const {
    return std::all_of(table_.begin(), table_.end(),
                       [](const KlondikeCodableCard& c) { return isFoundation(c.pile); });
}

// Plays on a freshly dealt table and stops at the first refusal; steps in the message count from
// 0. The failure text is left untouched when the line wins.
bool KlondikeReplay::wins(std::int64_t seed, KlondikeGameMode gameMode,
                          const std::vector<KlondikeAction>& actions, std::string* failure) {
    KlondikeReplay replay(seed, gameMode);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        std::string refusal;
        if (!replay.play(actions[i], &refusal)) {
            if (failure) {
                *failure =
                    "step " + std::to_string(i) + " (" + describe(actions[i]) + ") refused: " + refusal;
            }
            return false;
        }
    }
    if (!replay.isWon() && failure) {
        *failure = "the line ends before the table is won";
    }
    return replay.isWon();
}

} // namespace klondike::solver
