/*
 * Decides whether a grab may leave its pile and whether picked cards may land on a target. Pickup
 * branches on the pile of the first card, while drop first settles grabs of several cards and then
 * leaves the decision to the single-card rule, which splits into foundation and tableau checks.
 * All checks read the pile recorded in each card and look up top cards in the table list passed
 * in, so both must describe the same moment. The only state is the game mode, which matters for
 * taking from the stock and for dropping several cards on the waste.
 */
#pragma once

#include "games/cards/CardList.hpp"
#include "games/klondike/rules/KlondikePile.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"
#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace klondike {

// Klondike's pickup and drop rules. Answers yes or no and never moves a card; it works on any
// card list of the table (live cards or snapshot cards). Where a refusal has a reason, its text
// is written to `reason` when one is given (diagnostics only; no behaviour depends on it).
class KlondikeRulesMarshall {
public:
    explicit KlondikeRulesMarshall(KlondikeGameMode gameMode) : gameMode(gameMode) {}

    // Being const, it fixes the mode for the object's lifetime and rules out assignment; another
    // mode needs another marshall.
    const KlondikeGameMode gameMode;

    // Ace 1, two 2 ... king 13.
    static constexpr int pipValue(cards::Rank rank) {
        // The formula counts down from 14 as the case index rises: index 1 gives 13 for the king
        // and index 12 gives 2 for the two. The ace is handled apart so that it ranks below the
        // two.
        return rank == cards::Rank::ace ? 1 : static_cast<int>(14 - cards::caseIndex(rank));
    }

    // The one suit a foundation accepts; nothing for other piles.
    static std::optional<cards::Suit> droppableSuit(KlondikePile pile) {
        switch (pile) {
        case KlondikePile::foundationClubs:
            return cards::Suit::clubs;
        case KlondikePile::foundationHearts:
            return cards::Suit::hearts;
        case KlondikePile::foundationSpades:
            return cards::Suit::spades;
        case KlondikePile::foundationDiamonds:
            return cards::Suit::diamonds;
        default:
            return std::nullopt;
        }
    }

    // May this grab (the touched card and every card above it, bottom first) leave the table?
    template <cards::CardElement E>
    bool canPickUp(const std::vector<E>& picked, const std::vector<E>& table,
                   std::string* reason = nullptr) const {
        if (picked.empty()) {
            return false;
        }
        // Only the first card's pile picks the branch; the test that all cards share one pile is
        // made in canDrop.
        const KlondikePile pile = cards::cardOf(picked.front()).pile;
        if (isTableau(pile)) {
            // One face-down card anywhere in the grab refuses it. Rank and colour order within the
            // grab are not examined here.
            const bool allUp = std::all_of(picked.begin(), picked.end(), [](const E& e) {
                return cards::cardOf(e).face == cards::Face::up;
            });
            if (!allUp) {
                refuse(reason, "cannot pickup " + cards::cardListText(picked) +
                                   " from tableau pile since cards are not facing up");
            }
            return allUp;
        }
        if (isFoundation(pile)) {
            // Foundations give up one card at a time, and a refusal here leaves no reason text.
            return picked.size() == 1 && cards::cardOf(picked.front()).face == cards::Face::up;
        }
        if (pile == KlondikePile::stock) {
            return canPickUpFromStock(picked, table, reason);
        }
        // Tableaus, foundations and stock are handled above, so only the waste is left.
        return canPickUpFromWaste(picked, table, reason);
    }

    // May these picked-up cards (bottom first) be put on the pile?
    template <cards::CardElement E>
    bool canDrop(const std::vector<E>& picked, KlondikePile target, const std::vector<E>& table,
                 std::string* reason = nullptr) const {
        if (picked.empty()) {
            return false;
        }
        // The cards still carry the pile they were taken from, and that is how a drop knows its
        // origin.
        const KlondikePile origin = cards::cardOf(picked.front()).pile;
        for (const E& e : picked) {
            if (cards::cardOf(e).pile != origin) {
                refuse(reason, "all cards needs to come from the same pile " + cards::cardListText(picked));
                return false;
            }
        }
        // A single card goes by the single-card rule in both modes, so one stock card may go to
        // the waste even in three-card draw.
        if (picked.size() == 1) {
            return canDropCard(picked.front(), target, table, reason);
        }
        // This must come before the tableau rule, as it is the one way several cards may land
        // outside a tableau. No separate origin test is needed, since matching the top cards of
        // the stock already implies it.
        if (target == KlondikePile::waste && gameMode == KlondikeGameMode::threeCardDraw &&
            sameCards(picked, cards::topCardsInPile(table, KlondikePile::stock, 3))) {
            return true;
        }
        // Only the bottom card has to fit the target; the others ride on it. For a red 7 carrying
        // a black 6 onto a black 8, just the 7 is compared with the 8.
        if (isTableau(target) && isTableau(origin)) {
            return canDropCard(picked.front(), target, table, reason);
        }
        refuse(reason, "can only move multiple cards from and to any of " +
                           descriptionOfPiles(KlondikePiles::tableauPiles));
        return false;
    }

    // The piles of the candidate list, in their order, on which the cards may be dropped.
    template <cards::CardElement E, class Piles>
    std::vector<KlondikePile> legalDropPiles(const std::vector<E>& picked, const Piles& candidates,
                                             const std::vector<E>& table) const {
        // Each pile is judged against the same unchanged table, so the answers do not depend on
        // the order of the candidates. An empty grab yields an empty list.
        std::vector<KlondikePile> legal;
        for (KlondikePile pile : candidates) {
            if (canDrop(picked, pile, table)) {
                legal.push_back(pile);
            }
        }
        return legal;
    }

    // Applies the rules of a single card, or of the bottom card of a tableau run. The stock is
    // ruled out first as origin and target, so the foundation and tableau checks below never see a
    // stock card.
    template <cards::CardElement E>
    bool canDropCard(const E& element, KlondikePile target, const std::vector<E>& table,
                     std::string* reason = nullptr) const {
        const auto& card = cards::cardOf(element);
        if (card.pile == KlondikePile::stock && target != KlondikePile::waste) {
            return false;
        }
        // No card is ever dropped on the stock; turning the waste over is a separate kind of move,
        // the deck flip.
        if (target == KlondikePile::stock) {
            return false;
        }
        if (target == KlondikePile::waste) {
            // This also refuses a waste card dropped back on the waste.
            if (card.pile != KlondikePile::stock) {
                refuse(reason, "cannot drop card from " + description(card.pile) + " on " +
                                   description(KlondikePile::waste) + ". Only from " +
                                   description(KlondikePile::stock) + " is allowed");
                return false;
            }
            return true;
        }
        if (isFoundation(target)) {
            return canDropOnFoundation(element, target, table, reason);
        }
        return canDropOnTableau(element, target, table, reason);
    }

private:
    // The text is dropped when no reason is wanted, but callers have already built it by then.
    // Some refusals set no text and a yes leaves the old text in place, so the result must be read
    // from the returned bool.
    static void refuse(std::string* reason, std::string text) {
        if (reason) {
            *reason = std::move(text);
        }
    }

    // The same cards by rank and suit, in any order.
    template <cards::CardElement E> static bool sameCards(const std::vector<E>& a, const std::vector<E>& b) {
        // With equal sizes, finding each card of `a` in `b` is enough to show both hold the same
        // cards, provided `a` has no repeats.
        if (a.size() != b.size()) {
            return false;
        }
        return std::all_of(a.begin(), a.end(), [&](const E& e) {
            return std::any_of(b.begin(), b.end(), [&](const E& f) {
                return cards::rankAndSuit(cards::cardOf(e)) == cards::rankAndSuit(cards::cardOf(f));
            });
        });
    }

    template <cards::CardElement E>
    bool canPickUpFromStock(const std::vector<E>& picked, const std::vector<E>& table,
                            std::string* reason) const {
        // Called in both modes although only one-card draw uses the card, because it also stops a
        // pick from an empty stock.
        const E top = topCardToPickFrom(table, KlondikePile::stock,
                                        "cannot pickup cards from S when the deck is empty");
        if (gameMode == KlondikeGameMode::oneCardDraw) {
            return isTheTopCardAlone(picked, top, KlondikePile::stock, reason);
        }
        // The last three picked cards that lie in the stock must be the whole grab.
        std::vector<E> inStock;
        for (const E& e : cards::sortedBySortOrder(picked)) {
            if (cards::cardOf(e).pile == KlondikePile::stock) {
                inStock.push_back(e);
            }
        }
        if (inStock.size() > 3) {
            inStock.erase(inStock.begin(), inStock.end() - 3);
        }
        if (!sameCards(inStock, picked)) {
            refuse(reason, "cannot pickup cards from " + description(KlondikePile::stock) +
                               " since you can only pickup the top three cards");
            return false;
        }
        return true;
    }

    template <cards::CardElement E>
    bool canPickUpFromWaste(const std::vector<E>& picked, const std::vector<E>& table,
                            std::string* reason) const {
        // The waste gives up only its top card, whatever the game mode.
        const E top = topCardToPickFrom(table, KlondikePile::waste,
                                        "cannot pickup cards from open deck when the open deck is empty");
        return isTheTopCardAlone(picked, top, KlondikePile::waste, reason);
    }

    // The top card of the pile a pick comes from; a pick from an empty pile is a programming error.
    template <cards::CardElement E>
    static E topCardToPickFrom(const std::vector<E>& table, KlondikePile pile, const char* errorIfEmpty) {
        const std::optional<E> top = cards::topCardInPile(table, pile);
        // The dereference below relies on fatalError not returning. A caller gets here by passing
        // a table list that no longer holds the pile the picked card claims to lie in.
        if (!top) {
            platform::fatalError(errorIfEmpty);
        }
        return *top;
    }

    // Whether the pick from `pile` is its top card alone: one card only, and that one `top`.
    template <cards::CardElement E>
    static bool isTheTopCardAlone(const std::vector<E>& picked, const E& top, KlondikePile pile,
                                  std::string* reason) {
        if (picked.size() != 1) {
            refuse(reason,
                   "cannot pickup cards from " + description(pile) + " since you can only pickup one card");
            return false;
        }
        // Rank and suit identify a card, since each exists once in the deck. A single card that is
        // not the top one is refused without a reason text.
        return cards::rankAndSuit(cards::cardOf(picked.front())) == cards::rankAndSuit(cards::cardOf(top));
    }

    template <cards::CardElement E>
    bool canDropOnFoundation(const E& element, KlondikePile target, const std::vector<E>& table,
                             std::string* reason) const {
        const auto& card = cards::cardOf(element);
        // On a started foundation the suit is compared with the top card instead of the pile's own
        // suit; the two agree because the first ace had to match the pile.
        if (const std::optional<E> top = cards::topCardInPile(table, target)) {
            const auto& topCard = cards::cardOf(*top);
            if (card.suit != topCard.suit) {
                refuse(reason, "can only drop " + std::string(cards::symbol(topCard.suit)) +
                                   " on complete pile. not " + std::string(cards::symbol(card.suit)) + " ");
                return false;
            }
            // A 5 goes on a 4, as 5 equals 4 + 1. On a king nothing fits, because no card has the
            // value 14.
            if (pipValue(card.rank) != pipValue(topCard.rank) + 1) {
                refuse(reason, "can only drop one rank higher than top card rank " +
                                   std::string(cards::shortName(topCard.rank)) + " on complete tableau pile");
                return false;
            }
            return true;
        }
        // An empty foundation takes an ace only. The rank is tested before the suit, so a wrong
        // card of either kind is refused, but only an ace of the wrong suit gets a reason text.
        if (card.rank != cards::Rank::ace) {
            return false;
        }
        if (droppableSuit(target) != card.suit) {
            // Dereferencing the suit relies on canDropCard calling this for foundation piles only;
            // for other piles there would be no value.
            refuse(reason, cards::cardText(card) + " can not be dropped on pile that only allows [" +
                               std::string(cards::symbol(*droppableSuit(target))) + "]");
            return false;
        }
        return true;
    }

    template <cards::CardElement E>
    bool canDropOnTableau(const E& element, KlondikePile target, const std::vector<E>& table,
                          std::string* reason) const {
        const auto& card = cards::cardOf(element);
        const std::optional<E> top = cards::topCardInPile(table, target);
        // An empty tableau takes a king only, alone or as the bottom of a run.
        if (!top) {
            return card.rank == cards::Rank::king;
        }
        const auto& topCard = cards::cardOf(*top);
        // Nothing ranks below an ace. The rank test further down would refuse too, since the
        // dropped card's value plus one is at least 2, so this only ends the check early and
        // without a reason.
        if (topCard.rank == cards::Rank::ace) {
            return false;
        }
        // Colours must alternate. The text names the dropped card's colour and, as the allowed top
        // card, the opposite one.
        if (cards::color(card.suit) == cards::color(topCard.suit)) {
            const bool red = cards::color(card.suit) == cards::SuitColor::red;
            refuse(reason, std::string("can only drop ") + (red ? "red" : "black") +
                               " on tableau piles with " + (red ? "black" : "red") + " top card color");
            return false;
        }
        // The dropped card must be exactly one lower: a queen on a king passes, as 12 + 1 equals
        // 13, while a jack on a king fails.
        if (pipValue(card.rank) + 1 != pipValue(topCard.rank)) {
            refuse(reason,
                   "can only drop card with one lower rank on top card tableau piles so cannot drop " +
                       cards::cardText(card) + " on " + cards::cardText(topCard));
            return false;
        }
        return true;
    }
};

} // namespace klondike
