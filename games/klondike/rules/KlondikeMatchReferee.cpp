/*
 * Holds one Klondike match as a flat list of cards, each with its pile, sort order and face, next
 * to a ledger of groups and a few counters. A drop, draw or undo first asks the refusal checks,
 * which only read the table, and then changes the cards. Drop and draw write each change into an
 * open ledger group as they go, so the group can later be replayed backwards. The changes hand
 * back copies of the table, one per stage, for a presentation to play. State from outside enters
 * through a check of the whole table, and undo passes its result through that same check.
 */
#include "games/klondike/rules/KlondikeMatchReferee.hpp"

#include "games/klondike/rules/KlondikeDeal.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <set>

namespace klondike {

namespace {

using Grab = std::vector<cards::RankAndSuit>;

// Sort orders from outside stay far from the ends of their range, so that "one above the top"
// can never overflow.
constexpr std::int64_t largestSortOrder = 1'000'000;

// The step receives its own copy of the table, so changes made later in the same action do not
// alter stages already collected.
KlondikeTableStep stepOf(KlondikeTableStep::Kind kind, const std::vector<KlondikeCodableCard>& table) {
    return {kind, table};
}

} // namespace

// Checks run from the whole deck down to single cards, and the first failure decides the text. The
// deck check comes first, so the pile checks can take for granted that no card is missing or
// doubled.
std::optional<std::string> refusalOfTable(const std::vector<KlondikeCodableCard>& table) {
    if (!KlondikeGameStateData{0, table, {}, {}}.holdsFullDeck()) {
        return "a table must hold each of the 52 cards exactly once";
    }
    for (const KlondikePile pile : KlondikePiles::allCases) {
        // The cards come bottom first by sort order, so equal orders are neighbours and comparing
        // each card with the one below it is enough.
        const auto inPile = cards::cardsInPile(table, pile);
        for (std::size_t i = 0; i < inPile.size(); ++i) {
            const KlondikeCodableCard& card = inPile[i];
            // The range is tested before the card is accepted because later moves compute the
            // highest order plus one.
            if (card.sortOrder < 0 || card.sortOrder > largestSortOrder) {
                return "the sort order of " + description(card) + " is out of range";
            }
            if (i > 0 && inPile[i - 1].sortOrder == card.sortOrder) {
                return "two cards share one place in " + description(pile);
            }
            const bool up = card.face == cards::Face::up;
            if (pile == KlondikePile::stock && up) {
                return "a face-up card lies in the stock: " + description(card);
            }
            if ((pile == KlondikePile::waste || isFoundation(pile)) && !up) {
                return "a face-down card lies in " + description(pile);
            }
            // Face-down cards may only form the lower part of a tableau pile. Down, down, up, up
            // passes; down, up, down fails at the third card.
            if (isTableau(pile) && i > 0 && !up && inPile[i - 1].face == cards::Face::up) {
                return "a face-down card lies on a face-up one in " + description(pile);
            }
            if (isFoundation(pile)) {
                // The index fixes the rank: at i = 0 the pip value must be 1, at i = 2 it must be
                // 3. A foundation therefore starts with its ace and has no gaps.
                const bool inSequence = KlondikeRulesMarshall::droppableSuit(pile) == card.suit &&
                                        KlondikeRulesMarshall::pipValue(card.rank) == static_cast<int>(i) + 1;
                if (!inSequence) {
                    return description(card) + " is out of sequence on " + description(pile);
                }
            }
        }
    }
    return std::nullopt;
}

KlondikeMatchReferee::KlondikeMatchReferee(std::int64_t seed, KlondikeGameMode gameMode)
    : KlondikeMatchReferee(seed, gameMode, KlondikeDeal::dealtTable(seed, gameMode)) {}

// Takes the cards as they are, without dealing or checking them; the public constructor,
// `shuffled` and `fromState` all end here with a table they have prepared.
KlondikeMatchReferee::KlondikeMatchReferee(std::int64_t seed, KlondikeGameMode gameMode,
                                           std::vector<KlondikeCodableCard> cards)
    : seed_(seed), gameMode_(gameMode), cards_(std::move(cards)) {}

// The ledger and counters start empty, and the table stays undealt until `deal` is called.
KlondikeMatchReferee KlondikeMatchReferee::shuffled(std::int64_t seed, KlondikeGameMode gameMode) {
    return KlondikeMatchReferee(seed, gameMode, KlondikeDeal::shuffledStock(seed));
}

KlondikeTableStep KlondikeMatchReferee::deal() {
    KlondikeDeal::deal(cards_, gameMode_);
    return stepOf(KlondikeTableStep::Kind::dealt, cards_);
}

// Only pile sizes are compared, so neither faces nor ledger matter. One draw in a one-card game
// already makes it false, as the waste then holds two cards.
bool KlondikeMatchReferee::isFreshDeal() const {
    for (const auto& [count, pile] : KlondikeDeal::dealPlan) {
        if (cards::cardsInPile(cards_, pile).size() != static_cast<std::size_t>(count)) {
            return false;
        }
    }
    return cards::cardsInPile(cards_, KlondikePile::waste).size() == 1;
}

void KlondikeMatchReferee::reverseDeal() {
    const auto backToStock = [this](KlondikePile pile) {
        // This is a copy of the card, so the comparison in the loop below still refers to its old
        // state after the card itself has changed.
        const std::optional<KlondikeCodableCard> top = cards::topCardInPile(cards_, pile);
        if (!top) {
            platform::fatalError("could not reverse the deal");
        }
        // Read before the card joins the stock; each returned card lands one above the last, so
        // the order of the calls below becomes the order of the stock from the bottom up.
        const std::int64_t highest = cards::highestSortOrderInPile(cards_, KlondikePile::stock);
        for (KlondikeCodableCard& card : cards_) {
            if (card == *top) {
                card.pile = KlondikePile::stock;
                card.sortOrder = highest + 1;
                card.face = cards::Face::down;
            }
        }
    };
    backToStock(KlondikePile::waste);
    for (const auto& [count, pile] : KlondikeDeal::dealPlan) {
        // Each pass takes the pile's present top, so a pile with a count of 3 gives back its third
        // card first and its bottom card last.
        for (int i = 0; i < count; ++i) {
            backToStock(pile);
        }
    }
}

// Builds a referee only when seed, table and counters all pass. The game mode comes from the
// caller, not from the state. The ledger is taken over without being matched to the cards; `undo`
// does that when it is needed.
std::optional<KlondikeMatchReferee> KlondikeMatchReferee::fromState(const KlondikeGameStateData& state,
                                                                    KlondikeGameMode gameMode,
                                                                    std::string* refusal) {
    auto refuse = [refusal](std::string text) -> std::optional<KlondikeMatchReferee> {
        // A caller that does not want the reason may pass a null pointer.
        if (refusal) {
            *refusal = std::move(text);
        }
        return std::nullopt;
    };
    if (!platform::isAcceptableSeed(state.currentSeed)) {
        return refuse("the seed has no shuffle");
    }
    if (auto reason = refusalOfTable(state.cards)) {
        return refuse(*reason);
    }
    // Written as a negated list of accepted ranges so that a duration that is not a number is
    // refused too: every comparison with NaN is false, and the negation turns that into a refusal.
    if (!(state.statistics.numberOfMoves >= 0 && state.statistics.numberOfDeckFlips >= 0 &&
          state.statistics.durationTime >= 0.0 && state.statistics.durationTime < 1e12)) {
        return refuse("the match counters are out of range");
    }
    KlondikeMatchReferee table(state.currentSeed, gameMode, state.cards);
    table.ledger_ = state.ledger;
    // No action is under way in a restored match, and a group left open would swallow entries
    // recorded outside an action.
    table.ledger_.activeGroup.reset();
    table.statistics_ = state.statistics;
    return table;
}

KlondikeGameStateData KlondikeMatchReferee::state() const {
    // Pile by pile in the table's order, each pile bottom first and numbered from 0 again: the
    // snapshot says where every card lies, whatever sort-order values the cards carry.
    std::vector<KlondikeCodableCard> snapshot;
    snapshot.reserve(cards_.size());
    for (const KlondikePile pile : KlondikePiles::allPiles) {
        std::int64_t place = 0;
        // Taken by value, so renumbering touches the snapshot only. A pile with orders 4, 9 and 12
        // is written as 0, 1 and 2 while the live cards keep their values.
        for (KlondikeCodableCard card : cards::cardsInPile(cards_, pile)) {
            card.sortOrder = place++;
            snapshot.push_back(card);
        }
    }
    return {seed_, std::move(snapshot), statistics_, ledger_};
}

// MARK: - Checks

std::optional<std::vector<KlondikeCodableCard>> KlondikeMatchReferee::tableCards(const Grab& grab) const {
    // The result follows the order of the grab, and one unknown card voids all of it. An empty
    // grab yields an empty list rather than nothing, so callers that read the first card must rule
    // that out themselves.
    std::vector<KlondikeCodableCard> found;
    for (const cards::RankAndSuit& card : grab) {
        auto onTable = cards::firstCardForRankAndSuit(cards_, card);
        if (!onTable) {
            return std::nullopt;
        }
        found.push_back(*onTable);
    }
    return found;
}

// The order of the checks matters: the empty grab goes first because the first card is read
// further down, and that card's pile then decides what may be lifted.
std::optional<std::string> KlondikeMatchReferee::refusalOfGrab(const Grab& grab) const {
    if (grab.empty()) {
        return "no cards";
    }
    if (std::set<cards::RankAndSuit>(grab.begin(), grab.end()).size() != grab.size()) {
        return "a card is named twice in " + cards::description(grab);
    }
    const auto picked = tableCards(grab);
    if (!picked) {
        return "a card of " + cards::description(grab) + " is not on the table";
    }
    // What a player can lift from where the first card lies, bottom first.
    const KlondikeCodableCard& first = picked->front();
    std::vector<KlondikeCodableCard> liftable;
    if (first.pile == KlondikePile::stock) {
        const std::size_t count = gameMode_ == KlondikeGameMode::threeCardDraw ? 3 : 1;
        // Delivered topmost first, while a grab is named bottom first, hence the reversal before
        // the comparison.
        liftable = cards::topCardsInPile(cards_, KlondikePile::stock, count);
        std::reverse(liftable.begin(), liftable.end());
    } else if (first.pile == KlondikePile::waste) {
        // The waste cannot be empty here, since the first card of the grab lies in it.
        liftable = {*cards::topCardInPile(cards_, KlondikePile::waste)};
    } else {
        liftable = cards::cardsFromCardUpward(cards_, first);
    }
    // Cards and order must both match. With 9, 8, 7 as the upper cards of a tableau pile, the grab
    // 8, 7 equals what is lifted from the 8; the 8 alone is refused because the 7 lies on it, and
    // 7, 8 is refused because only the 7 is lifted from the 7.
    if (cards::rankAndSuits(liftable) != grab) {
        return cards::description(grab) + " is not what a player lifts from " + description(first.pile);
    }
    std::string reason;
    if (!rules().canPickUp(*picked, cards_, &reason)) {
        return "cannot pick up " + cards::description(grab) + (reason.empty() ? "" : ": " + reason);
    }
    return std::nullopt;
}

std::optional<std::string> KlondikeMatchReferee::refusalOfDrop(const Grab& grab, KlondikePile pile) const {
    // Must come first: once it passes, `tableCards` has a value with at least one card, which the
    // dereferences below rely on.
    if (auto refusal = refusalOfGrab(grab)) {
        return refusal;
    }
    // The first card speaks for all, because a grab that passed the check above comes from a
    // single pile.
    if (tableCards(grab)->front().pile == pile) {
        return cards::description(grab) + " already lies on " + description(pile);
    }
    std::string reason;
    if (!rules().canDrop(*tableCards(grab), pile, cards_, &reason)) {
        return "cannot drop " + cards::description(grab) + " on " + description(pile) +
               (reason.empty() ? "" : ": " + reason);
    }
    return std::nullopt;
}

// Picks the check that fits the kind of update. A won match refuses every kind before the update
// is looked at, and `move` and `drop` are judged by the same rule.
std::optional<std::string>
KlondikeMatchReferee::refusalOf(const KlondikeStateUpdateMessageData& update) const {
    using Update = KlondikeStateUpdateMessageData;
    if (isWon()) {
        return "the match is won";
    }
    if (const auto* move = std::get_if<Update::move>(&update.value)) {
        return refusalOfDrop(move->cards, move->toPile);
    }
    if (const auto* drop = std::get_if<Update::drop>(&update.value)) {
        return refusalOfDrop(drop->cards, drop->onPile);
    }
    if (const auto* pickup = std::get_if<Update::pickup>(&update.value)) {
        return refusalOfGrab(pickup->cards);
    }
    if (const auto* cancel = std::get_if<Update::cancelPickup>(&update.value)) {
        // The referee keeps no record of a pickup, so a cancelled one has nothing to restore and
        // only has to name cards that are on the table.
        return tableCards(cancel->cards) ? std::nullopt : std::optional<std::string>("unknown cards");
    }
    if (std::holds_alternative<Update::drawNewCardFromStock>(update.value)) {
        // An empty stock alone is no obstacle, because `draw` turns the waste over first.
        if (cards::cardsInPile(cards_, KlondikePile::stock).empty() &&
            cards::cardsInPile(cards_, KlondikePile::waste).empty()) {
            return "stock and waste are empty";
        }
        return std::nullopt;
    }
    // Reached by what is none of the kinds handled above, which is the undo.
    return canUndo() ? std::nullopt : std::optional<std::string>("nothing to undo");
}

// MARK: - Changes

void KlondikeMatchReferee::putOnTop(const cards::RankAndSuit& card, KlondikePile pile, cards::Face face) {
    // Read before the card changes pile. With 6 as the highest order the card gets 7; gaps left in
    // the old pile do no harm, since only the order of the values counts.
    const std::int64_t highest = cards::highestSortOrderInPile(cards_, pile);
    for (KlondikeCodableCard& candidate : cards_) {
        if (candidate.rank == card.rank && candidate.suit == card.suit) {
            candidate.pile = pile;
            candidate.sortOrder = highest + 1;
            candidate.face = face;
            return;
        }
    }
}

// One group covers the move, the cards it uncovers and the automatic completion, and the whole
// counts as one move in the statistics.
std::optional<std::vector<KlondikeTableStep>> KlondikeMatchReferee::drop(const Grab& grab,
                                                                         KlondikePile pile) {
    if (isWon() || refusalOfDrop(grab, pile)) {
        return std::nullopt;
    }
    ledger_.beginGroup();
    // Has to run before the cards move: it reads each card's present pile as the origin, which
    // would otherwise be the target itself.
    ledger_.recordMoved(*tableCards(grab), pile);
    // The grab runs bottom first, so placing each card on top of the previous one keeps the run in
    // order.
    for (const cards::RankAndSuit& card : grab) {
        putOnTop(card, pile, cards::Face::up);
    }
    std::vector<KlondikeTableStep> steps{stepOf(KlondikeTableStep::Kind::moved, cards_)};
    // Comes before the completion, which needs every card face up: turning the last hidden card
    // may be what solves the table.
    if (revealTableauTops()) {
        steps.push_back(stepOf(KlondikeTableStep::Kind::revealed, cards_));
    }
    if (completeIfSolved()) {
        steps.push_back(stepOf(KlondikeTableStep::Kind::collected, cards_));
    }
    statistics_.incrementMoves();
    ledger_.endGroup();
    return steps;
}

// Turns the waste over when the stock is empty, then draws, all in one group, so a single undo
// takes back both.
std::optional<std::vector<KlondikeTableStep>> KlondikeMatchReferee::draw() {
    if (isWon() || refusalOf({KlondikeStateUpdateMessageData::drawNewCardFromStock{}})) {
        return std::nullopt;
    }
    std::vector<KlondikeTableStep> steps;
    ledger_.beginGroup();
    if (cards::cardsInPile(cards_, KlondikePile::stock).empty()) {
        // The waste's bottom card, turned first, ends on top of the stock and comes first again.
        const auto waste = cards::cardsInPile(cards_, KlondikePile::waste);
        for (auto it = waste.rbegin(); it != waste.rend(); ++it) {
            putOnTop({it->rank, it->suit}, KlondikePile::stock, cards::Face::down);
        }
        statistics_.incrementDeckFlips();
        // The flip is recorded ahead of the drawn cards. Undo reads the group backwards, so those
        // cards return to the stock first and the flip then moves the complete stock back to the
        // waste.
        ledger_.record(KlondikeMove{KlondikeMove::deckFlip{}});
        steps.push_back(stepOf(KlondikeTableStep::Kind::wasteTurnedOver, cards_));
    }
    const std::size_t count = gameMode_ == KlondikeGameMode::threeCardDraw ? 3 : 1;
    // Topmost first; recorded bottom first. The three turn over together, so the card that lay
    // deepest in the stock ends on top of the waste.
    const auto turned = cards::topCardsInPile(cards_, KlondikePile::stock, count);
    // With 4, 5, 6 on the stock and 6 on top, `turned` is 6, 5, 4 and the record says 4, 5, 6. The
    // waste ends with 4 on top; undo puts 4, 5, 6 back in that order, so 6 is on top of the stock
    // again.
    ledger_.recordMoved(std::vector<KlondikeCodableCard>(turned.rbegin(), turned.rend()),
                        KlondikePile::waste);
    for (const KlondikeCodableCard& card : turned) {
        putOnTop({card.rank, card.suit}, KlondikePile::waste, cards::Face::up);
    }
    steps.push_back(stepOf(KlondikeTableStep::Kind::drawn, cards_));
    ledger_.endGroup();
    statistics_.incrementMoves();
    return steps;
}

// Does the work on copies and replaces the members only at the end, so a refusal leaves table and
// ledger as they were. The move and flip counters are not turned back.
std::optional<std::vector<KlondikeTableStep>> KlondikeMatchReferee::undo() {
    if (isWon() || !canUndo()) {
        return std::nullopt;
    }
    // A ledger from outside may not fit its table: the table it would leave is checked first.
    auto table = cards_;
    auto ledger = ledger_;
    // A target group without entries (an action that changed nothing) is taken back all the same:
    // no card moves, and the undo is recorded.
    const KlondikeLedger::Group reverted = ledger.undo(table);
    // The ledger finds cards by rank and suit without asking where they lie, so the resulting
    // table is tested as strictly as one from outside.
    if (refusalOfTable(table)) {
        return std::nullopt;
    }
    // The animation takes the entries back one by one, the newest first, each a step of its own.
    // A group with a deck flip is laid out once: the waste lay-out covers the card that went back.
    std::vector<KlondikeTableStep> steps;
    const bool flipped = std::any_of(reverted.begin(), reverted.end(), [](const KlondikeMove& move) {
        return std::holds_alternative<KlondikeMove::deckFlip>(move.value);
    });
    if (flipped || reverted.empty()) {
        steps.push_back(stepOf(KlondikeTableStep::Kind::undone, table));
    } else {
        // Walks the same entries a second time, from the table still held in `cards_`, to collect
        // the stages in between; the last one equals the table already checked.
        auto walked = cards_;
        for (auto it = reverted.rbegin(); it != reverted.rend(); ++it) {
            KlondikeLedger::takeBack(*it, walked);
            // An `undo` entry changes no card, so it would only repeat the stage before it.
            if (!std::holds_alternative<KlondikeMove::undo>(it->value))
                steps.push_back(stepOf(KlondikeTableStep::Kind::undone, walked));
        }
    }
    cards_ = std::move(table);
    ledger_ = std::move(ledger);
    return steps;
}

// Looks at every tableau pile instead of being told which one was left. It expects an open group;
// without one, each revealed card would become an action of its own in the ledger.
bool KlondikeMatchReferee::revealTableauTops() {
    bool revealed = false;
    for (const KlondikePile pile : KlondikePiles::tableauPiles) {
        const auto top = cards::topCardInPile(cards_, pile);
        if (!top || top->face == cards::Face::up) {
            continue;
        }
        for (KlondikeCodableCard& card : cards_) {
            if (card == *top) {
                card.face = cards::Face::up;
            }
        }
        // Recorded after the move that uncovered the card, so undo turns it face down before the
        // moved cards return on top of it.
        ledger_.record(KlondikeMove{KlondikeMove::revealed{{top->rank, top->suit}, pile}});
        revealed = true;
    }
    return revealed;
}

bool KlondikeMatchReferee::completeIfSolved() {
    const bool solved = cards::cardsInPile(cards_, KlondikePile::stock).empty() &&
                        cards::cardsInPile(cards_, KlondikePile::waste).empty() &&
                        std::none_of(cards_.begin(), cards_.end(),
                                     [](const auto& card) { return card.face == cards::Face::down; });
    // When the drop itself put the last card on its foundation there is nothing left to collect,
    // and false keeps `drop` from adding an empty stage.
    if (!solved || isWon()) {
        return false;
    }
    // Round after round over the foundations, each taking the next card of its suit when that
    // card lies on top of its pile; a table with nothing hidden always gives one up.
    while (!isWon()) {
        bool movedAny = false;
        for (const KlondikePile foundation : KlondikePiles::foundationPiles) {
            const auto foundationSuit = KlondikeRulesMarshall::droppableSuit(foundation);
            if (!foundationSuit) {
                platform::fatalError("there is only supposed to be foundation piles here");
            }
            const cards::Suit suit = *foundationSuit;
            const auto top = cards::topCardInPile(cards_, foundation);
            // A king on top means the suit is complete; skipping it also keeps `oneAbove` from
            // reaching its fatal error.
            if (top && top->rank == cards::Rank::king) {
                continue;
            }
            // The rank one above the top card's: a king has none (it was passed over above).
            const auto oneAbove = [](cards::Rank rank) {
                if (rank == cards::Rank::king) {
                    platform::fatalError("can not create a rank with one above " +
                                         std::string(shortName(rank)));
                }
                return KlondikeRulesMarshall::pipValue(rank) + 1;
            };
            // An empty foundation waits for pip value 1, the ace; one topped by a 7 waits for 8.
            const int wanted = top ? oneAbove(top->rank) : 1;
            for (const KlondikePile pile : KlondikePiles::tableauPiles) {
                const auto candidate = cards::topCardInPile(cards_, pile);
                if (candidate && candidate->suit == suit &&
                    KlondikeRulesMarshall::pipValue(candidate->rank) == wanted) {
                    // Each collected card gets its own entry with its own origin, after the
                    // `moved` and `revealed` entries of the drop.
                    ledger_.record(KlondikeMove{
                        KlondikeMove::moved{{{candidate->rank, candidate->suit}}, pile, foundation}});
                    putOnTop({candidate->rank, candidate->suit}, foundation, cards::Face::up);
                    movedAny = true;
                    // One card per foundation and round. With 5 on top the 6 is taken now, and the
                    // 7 waits for the next round even if it is already uncovered.
                    break;
                }
            }
        }
        // A round without a move would repeat unchanged forever, so the loop stops here.
        if (!movedAny) {
            return true;
        }
    }
    return true;
}

// MARK: - Queries

Grab KlondikeMatchReferee::grabOf(const cards::RankAndSuit& card) const {
    const auto onTable = cards::firstCardForRankAndSuit(cards_, card);
    if (!onTable) {
        return {};
    }
    // Any touched stock card stands for the top three in this mode; in one-card draw it falls
    // through to the last line and is returned alone.
    if (onTable->pile == KlondikePile::stock && gameMode_ == KlondikeGameMode::threeCardDraw) {
        auto top = cards::topCardsInPile(cards_, KlondikePile::stock, 3);
        // Turned bottom first, the order in which `refusalOfGrab` compares.
        std::reverse(top.begin(), top.end());
        return cards::rankAndSuits(top);
    }
    if (isTableau(onTable->pile)) {
        return cards::rankAndSuits(cards::cardsFromCardUpward(cards_, *onTable));
    }
    // No promise that the card can be lifted: a waste card under others is returned here too, and
    // `refusalOfGrab` then turns it down.
    return {card};
}

// The order of the candidates is the preference, since the first pile that takes the grab wins.
std::optional<KlondikePile> KlondikeMatchReferee::autoMoveTarget(const Grab& grab) const {
    const auto picked = tableCards(grab);
    if (!picked || picked->empty() || refusalOfGrab(grab)) {
        return std::nullopt;
    }
    std::vector<KlondikePile> candidates(KlondikePiles::foundationPiles.begin(),
                                         KlondikePiles::foundationPiles.end());
    candidates.insert(candidates.end(), KlondikePiles::tableauPiles.begin(),
                      KlondikePiles::tableauPiles.end());
    for (const KlondikePile pile : candidates) {
        if (pile != picked->front().pile && rules().canDrop(*picked, pile, cards_)) {
            return pile;
        }
    }
    return std::nullopt;
}

std::vector<KlondikePile> KlondikeMatchReferee::legalDropPiles(const Grab& grab) const {
    std::vector<KlondikePile> legal;
    // A grab that cannot be lifted has no targets; passing this also guarantees that the
    // dereference below finds cards.
    if (refusalOfGrab(grab)) {
        return legal;
    }
    const auto picked = *tableCards(grab);
    std::vector<KlondikePile> candidates(KlondikePiles::tableauPiles.begin(),
                                         KlondikePiles::tableauPiles.end());
    candidates.insert(candidates.end(), KlondikePiles::foundationPiles.begin(),
                      KlondikePiles::foundationPiles.end());
    // The stock is left out of the candidates, so it is never offered as a target.
    candidates.push_back(KlondikePile::waste);
    for (const KlondikePile pile : candidates) {
        if (pile != picked.front().pile && rules().canDrop(picked, pile, cards_)) {
            legal.push_back(pile);
        }
    }
    return legal;
}

// Looks at piles alone. By the nature of `all_of` an empty list of cards would count as won, but a
// table accepted by `fromState` holds 52.
bool KlondikeMatchReferee::isWon() const {
    return std::all_of(cards_.begin(), cards_.end(),
                       [](const auto& card) { return isFoundation(card.pile); });
}

// Winning closes the history even though the ledger still has groups to take back.
bool KlondikeMatchReferee::canUndo() const {
    return !isWon() && ledger_.canUndo();
}

void KlondikeMatchReferee::addPlayTime(double seconds) {
    // Zero, negative and NaN amounts all fail the comparison, so the play time never runs
    // backwards.
    if (!isWon() && seconds > 0.0) {
        statistics_.durationTime += seconds;
    }
}

} // namespace klondike
