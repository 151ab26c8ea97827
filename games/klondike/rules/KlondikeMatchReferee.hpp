#pragma once

#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeLedger.hpp"
#include "games/klondike/rules/KlondikeMessages.hpp"
#include "games/klondike/rules/KlondikeRulesMarshall.hpp"
#include "games/klondike/rules/KlondikeStatistics.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace klondike {

// One stage of an action as the table passes through it, so that a presentation can show each
// in turn: the cards landing, the uncovered tableau cards turning up, the won table collecting
// itself onto the foundations, a hand-made table laid out. `cards` is the whole table after that
// stage.
struct KlondikeTableStep {
    enum class Kind { dealt, drawn, wasteTurnedOver, moved, revealed, collected, undone, rigged };
    Kind kind = Kind::moved;
    std::vector<KlondikeCodableCard> cards;
};

// A headless Klondike table: the changes of a match without any presentation, in the order
// every device applies them. Every change is checked first; a refused one changes nothing. A
// drop or move records one ledger group holding the move, the tableau cards it uncovered and,
// when it leaves nothing hidden, stock and waste empty, the automatic completion of the table.
//
// Unlike the rules marshall alone, a grab must be exactly what a player can lift: the touched
// card and everything above it on a tableau or foundation (a foundation: its top card), the
// waste's top card, the stock's top card (three in three-card draw), each card once. A peer's
// list with a card taken from under others, a gap or a repeat is refused.
//
// The game controller keeps its match in one; tests, tools and benchmarks use it on its own.
class KlondikeMatchReferee {
public:
    // A fresh match: the stock shuffled with the seed and dealt.
    KlondikeMatchReferee(std::int64_t seed, KlondikeGameMode gameMode);
    // A match before its deal: every card face down in the stock, shuffled with the seed.
    static KlondikeMatchReferee shuffled(std::int64_t seed, KlondikeGameMode gameMode);

    // A running match from a state that came from outside (a peer, a saved game). Refused, with
    // the reason, when it is not a table this game can reach: not each of the 52 cards exactly
    // once, two cards in one place of a pile, a face-down card in the waste or on a foundation,
    // a face-up card in the stock, a face-down card lying on a face-up one in a tableau, a
    // foundation out of suit or sequence, or an unusable seed.
    static std::optional<KlondikeMatchReferee> fromState(const KlondikeGameStateData& state,
                                                         KlondikeGameMode gameMode, std::string* refusal);

    // Why the update may not be applied in the match as it stands, or nothing.
    std::optional<std::string> refusalOf(const KlondikeStateUpdateMessageData& update) const;
    // Why these cards may not be lifted together, or nothing.
    std::optional<std::string> refusalOfGrab(const std::vector<cards::RankAndSuit>& grab) const;
    std::optional<std::string> refusalOfDrop(const std::vector<cards::RankAndSuit>& grab,
                                             KlondikePile pile) const;

    // The changes; each returns the stages it went through, or nothing (and nothing changes)
    // when it is refused.
    std::optional<std::vector<KlondikeTableStep>> drop(const std::vector<cards::RankAndSuit>& grab,
                                                       KlondikePile pile);
    // The stock's top card (three in three-card draw) onto the waste; an empty stock takes the
    // waste back first (a deck flip).
    std::optional<std::vector<KlondikeTableStep>> draw();
    // Takes back the newest action not taken back yet.
    std::optional<std::vector<KlondikeTableStep>> undo();
    // Deals the stock (see KlondikeDeal::deal): no ledger entry, no move; it cannot be undone. A
    // stock that runs out on the way is a broken invariant and ends the program.
    KlondikeTableStep deal();
    // Takes a fresh one-card deal back into the stock card for card, the waste's card first, then
    // the tableau piles' from tableau1 on, so that every card gets back its place before the deal
    // and `deal` lays the same table again. Anything but such a deal (an empty waste or tableau
    // pile) is a broken invariant.
    void reverseDeal();
    // Each tableau pile holds as many cards as its number and the waste one: a one-card table as
    // it is dealt, by its pile sizes alone.
    bool isFreshDeal() const;

    // What a player lifts by touching the card: it and every card above it in a tableau, the
    // stock's top three in three-card draw, else the card alone. Empty for an unknown card.
    std::vector<cards::RankAndSuit> grabOf(const cards::RankAndSuit& card) const;
    // The pile an automatic move sends the grab to: the first foundation, then the first tableau
    // pile, that takes it; nothing when none does.
    std::optional<KlondikePile> autoMoveTarget(const std::vector<cards::RankAndSuit>& grab) const;
    // The piles that take the grab now: tableaus, foundations, then the waste.
    std::vector<KlondikePile> legalDropPiles(const std::vector<cards::RankAndSuit>& grab) const;

    // Every card on a foundation.
    bool isWon() const;
    bool canUndo() const;
    // The play time of the match goes on while it is not won.
    void addPlayTime(double seconds);

    const std::vector<KlondikeCodableCard>& cards() const { return cards_; }
    const KlondikeLedger& ledger() const { return ledger_; }
    const KlondikeStatistics& statistics() const { return statistics_; }
    KlondikeGameMode gameMode() const { return gameMode_; }
    std::int64_t seed() const { return seed_; }
    std::int64_t score(KlondikeScoringSystem scoring) const { return ledger_.score(gameMode(), scoring); }
    // The snapshot every device can rebuild the match from: the cards pile by pile (stock,
    // waste, tableau1 ... tableau7, the foundations), each pile bottom first and numbered from 0.
    KlondikeGameStateData state() const;

private:
    KlondikeMatchReferee(std::int64_t seed, KlondikeGameMode gameMode,
                         std::vector<KlondikeCodableCard> cards);

    std::optional<std::vector<KlondikeCodableCard>>
    tableCards(const std::vector<cards::RankAndSuit>& grab) const;
    void putOnTop(const cards::RankAndSuit& card, KlondikePile pile, cards::Face face);
    // Turns up the face-down top cards of the tableau, recorded in the open group.
    bool revealTableauTops();
    // Moves every card onto its foundation once nothing is hidden and stock and waste are
    // empty, recorded in the open group.
    bool completeIfSolved();

    KlondikeRulesMarshall rules() const { return KlondikeRulesMarshall(gameMode_); }

    std::int64_t seed_ = 0;
    KlondikeGameMode gameMode_ = KlondikeGameMode::oneCardDraw;
    std::vector<KlondikeCodableCard> cards_;
    KlondikeLedger ledger_;
    KlondikeStatistics statistics_;
};

// Why these cards are not a table this game can reach, or nothing (see fromState).
std::optional<std::string> refusalOfTable(const std::vector<KlondikeCodableCard>& table);

} // namespace klondike
