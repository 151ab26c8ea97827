/*
 * Drives KlondikeMatchReferee through drops, draws, undos and deals, and checks the steps it
 * returns, the table it keeps, its ledger and its statistics. Hand-made tables come from arranged
 * and enter a referee through fromState, which validates them; other tests start from a seed. A
 * refused action returns an empty optional and must leave the state as it was, while an accepted
 * one returns the steps to show in order. Tables whose sort-order numbers may differ are compared
 * through layout, which keeps just the piles, their order and the faces.
 */
#include "games/cards/CardList.hpp"
#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/rules/KlondikeMatchReferee.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace klondike {
namespace {

using cards::Face;
using cards::Rank;
using cards::Suit;
using Grab = std::vector<cards::RankAndSuit>;

// One card's place in a hand-laid table. The order of the list matters: of two entries for the
// same pile, the later one lies on top.
struct Placed {
    cards::RankAndSuit card;
    KlondikePile pile;
    Face face;
};

// A table laid out by hand, each pile bottom first; every other card lies face down in the stock.
std::vector<KlondikeCodableCard> arranged(const std::vector<Placed>& placed) {
    std::vector<KlondikeCodableCard> table = KlondikeDeal::newDeck();
    for (const Placed& p : placed) {
        // The top is read again for each entry, so a card lands above those placed before it. An
        // empty pile counts as 0: in runTable the five of clubs gets 1, the king of spades 2, the
        // queen of hearts 3 and the jack of clubs 4.
        const std::int64_t top = cards::highestSortOrderInPile(table, p.pile);
        for (auto& card : table) {
            if (card.rank == p.card.rank && card.suit == p.card.suit) {
                card = {card.suit, card.rank, p.pile, p.face, top + 1};
            }
        }
    }
    return table;
}

KlondikeMatchReferee refereeOf(const std::vector<KlondikeCodableCard>& table,
                               KlondikeGameMode mode = KlondikeGameMode::oneCardDraw,
                               KlondikeLedger ledger = {}) {
    std::string refusal;
    // The seed is 1 whatever the table, and the statistics start empty: fromState accepts a table
    // that is not the one its seed would deal. The refusal text is printed if a test's own table
    // breaks a rule.
    auto referee = KlondikeMatchReferee::fromState({1, table, {}, std::move(ledger)}, mode, &refusal);
    EXPECT_TRUE(referee) << refusal;
    return *referee;
}

const cards::RankAndSuit kingSpades{Rank::king, Suit::spades}, queenHearts{Rank::queen, Suit::hearts},
    jackClubs{Rank::jack, Suit::clubs}, fiveClubs{Rank::five, Suit::clubs},
    queenDiamonds{Rank::queen, Suit::diamonds}, aceHearts{Rank::ace, Suit::hearts},
    twoHearts{Rank::two, Suit::hearts}, nineDiamonds{Rank::nine, Suit::diamonds},
    threeHearts{Rank::three, Suit::hearts};

// Tableau 1: 5♣ hidden under the run K♠ Q♥ J♣; tableau 2 empty; tableau 3: Q♦; the hearts
// foundation A♥ 2♥; the waste 9♦ under 3♥.
std::vector<KlondikeCodableCard> runTable() {
    // Other tests lean on these exact positions and numbers, such as the king of spades at sort
    // order 2. Nine cards are placed, so 43 stay in the stock.
    return arranged({{fiveClubs, KlondikePile::tableau1, Face::down},
                     {kingSpades, KlondikePile::tableau1, Face::up},
                     {queenHearts, KlondikePile::tableau1, Face::up},
                     {jackClubs, KlondikePile::tableau1, Face::up},
                     {queenDiamonds, KlondikePile::tableau3, Face::up},
                     {aceHearts, KlondikePile::foundationHearts, Face::up},
                     {twoHearts, KlondikePile::foundationHearts, Face::up},
                     {nineDiamonds, KlondikePile::waste, Face::up},
                     {threeHearts, KlondikePile::waste, Face::up}});
}

// Each pile's cards bottom first with their faces: the table as a player sees it.
std::vector<std::pair<Grab, std::vector<Face>>> layout(const std::vector<KlondikeCodableCard>& table) {
    // Sort-order values are left out on purpose of comparison: two tables count as equal when
    // their piles read the same from the bottom, even if an undo or a snapshot has numbered the
    // cards anew.
    std::vector<std::pair<Grab, std::vector<Face>>> piles;
    for (const KlondikePile pile : KlondikePiles::allCases) {
        const auto inPile = cards::cardsInPile(table, pile);
        std::vector<Face> faces;
        for (const auto& card : inPile) {
            faces.push_back(card.face);
        }
        piles.emplace_back(cards::rankAndSuits(inPile), faces);
    }
    return piles;
}

// The rules marshall alone judges only faces and ranks; every device must also refuse a list
// that is not what a player lifts, or a peer could pull cards from under others.
TEST(KlondikeMatchReferee, OnlyWhatAPlayerLiftsMayMove) {
    const auto table = runTable();
    const KlondikeMatchReferee referee = refereeOf(table);
    // Both stock cards are looked up rather than named, so the cases do not depend on the order of
    // newDeck. topCardsInPile lists the topmost card first, which makes index 1 the card just
    // under it.
    const cards::RankAndSuit stockTop = cards::rankAndSuit(*cards::topCardInPile(table, KlondikePile::stock));
    const cards::RankAndSuit underStockTop =
        cards::rankAndSuit(cards::topCardsInPile(table, KlondikePile::stock, 2)[1]);
    struct Case {
        const char* what;
        Grab grab;
        KlondikePile pile;
        bool accepted;
    };
    // A grab names its cards from the deepest up: king, queen, jack is the run on tableau 1, while
    // queen, king, jack is refused although it holds the same three cards. A repeated card is
    // refused too, even after a complete run.
    const std::vector<Case> cases = {
        {"the whole run onto an empty tableau",
         {kingSpades, queenHearts, jackClubs},
         KlondikePile::tableau2,
         true},
        {"the waste's top onto its foundation", {threeHearts}, KlondikePile::foundationHearts, true},
        {"the stock's top onto the waste", {stockTop}, KlondikePile::waste, true},
        {"a king from under the run", {kingSpades}, KlondikePile::tableau2, false},
        {"a run with a gap", {kingSpades, jackClubs}, KlondikePile::tableau2, false},
        {"a card named twice",
         {kingSpades, queenHearts, jackClubs, jackClubs},
         KlondikePile::tableau2,
         false},
        {"the run out of order", {queenHearts, kingSpades, jackClubs}, KlondikePile::tableau2, false},
        {"a card under the waste's top", {nineDiamonds}, KlondikePile::tableau2, false},
        {"a foundation card under another", {aceHearts}, KlondikePile::foundationClubs, false},
        {"a card under the stock's top", {underStockTop}, KlondikePile::waste, false},
        {"a hidden card", {fiveClubs, kingSpades, queenHearts, jackClubs}, KlondikePile::tableau2, false},
        {"no cards", {}, KlondikePile::tableau2, false},
        {"onto the pile it lies on", {jackClubs}, KlondikePile::tableau1, false},
        {"onto the stock", {threeHearts}, KlondikePile::stock, false},
    };
    for (const Case& c : cases) {
        // A refusal is present when the drop is not allowed, hence the negation. The direct
        // question, the drop message and the move message must agree with what drop itself does;
        // otherwise a message could pass the check and then fail, or the other way round.
        EXPECT_EQ(!referee.refusalOfDrop(c.grab, c.pile), c.accepted) << c.what;
        for (const KlondikeStateUpdateMessageData& update :
             {KlondikeStateUpdateMessageData{KlondikeStateUpdateMessageData::drop{c.grab, c.pile}},
              KlondikeStateUpdateMessageData{KlondikeStateUpdateMessageData::move{c.grab, c.pile}}}) {
            EXPECT_EQ(!referee.refusalOf(update), c.accepted) << c.what;
            // An accepted drop changes the referee, so each attempt runs on a copy and the next
            // case meets the same table again.
            KlondikeMatchReferee copy = referee;
            EXPECT_EQ(copy.drop(c.grab, c.pile).has_value(), c.accepted) << c.what;
            if (!c.accepted) {
                EXPECT_EQ(copy.state(), referee.state()) << c.what << ": a refused drop changes nothing";
            }
        }
    }
    // The case the marshall lets through on its own.
    const auto king = cards::cardsForRankAndSuits(table, Grab{kingSpades});
    // The king of spades is face up and tableau 2 is empty, so the marshall says yes to both
    // questions even with the queen and the jack lying on the king. The refusal in the cases above
    // therefore has to come from the referee's own look at what lies on top.
    const KlondikeRulesMarshall marshall(KlondikeGameMode::oneCardDraw);
    EXPECT_TRUE(marshall.canPickUp(king, table) && marshall.canDrop(king, KlondikePile::tableau2, table));
}

TEST(KlondikeMatchReferee, AMoveThatUncoversACardTurnsItUpAndOneUndoTakesBothBack) {
    KlondikeMatchReferee referee = refereeOf(runTable());
    const auto before = referee.state();
    // One call gives two steps, because the five of clubs left on top of tableau 1 is face down
    // and is turned up without a separate request. Both entries go into one ledger group, and the
    // turn does not count as a move.
    const auto steps = referee.drop({kingSpades, queenHearts, jackClubs}, KlondikePile::tableau2);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].kind, KlondikeTableStep::Kind::moved);
    EXPECT_EQ((*steps)[1].kind, KlondikeTableStep::Kind::revealed);
    const auto five = *cards::firstCardForRankAndSuit(referee.cards(), fiveClubs);
    EXPECT_EQ(five.face, Face::up);
    EXPECT_EQ(cards::rankAndSuits(cards::cardsInPile(referee.cards(), KlondikePile::tableau2)),
              (Grab{kingSpades, queenHearts, jackClubs}));
    EXPECT_EQ(referee.ledger().moves.size(), 1u);
    EXPECT_EQ(referee.statistics().numberOfMoves, 1);

    const auto undone = referee.undo();
    ASSERT_TRUE(undone);
    // The saved state numbers each pile from 0, while cards() keeps the table's own numbers, so
    // the two can be compared by layout but not card for card.
    EXPECT_EQ(layout(referee.cards()), layout(before.cards));
    // Shown entry by entry, the newest first: the uncovered five turns down again, then the
    // three cards go back on it.
    ASSERT_EQ(undone->size(), 2u);
    EXPECT_EQ((*undone)[0].kind, KlondikeTableStep::Kind::undone);
    // Each step carries the whole table as it stands after that step, so a step can be shown
    // without replaying the ones before it. The last step's table is the final one.
    EXPECT_EQ(cards::firstCardForRankAndSuit((*undone)[0].cards, fiveClubs)->face, Face::down);
    EXPECT_EQ(cards::rankAndSuits(cards::cardsInPile((*undone)[0].cards, KlondikePile::tableau2)),
              (Grab{kingSpades, queenHearts, jackClubs}))
        << "the cards still lie where they were dropped";
    EXPECT_EQ(layout((*undone)[1].cards), layout(before.cards));
    EXPECT_FALSE(referee.canUndo());
    EXPECT_EQ(referee.statistics().numberOfMoves, 1) << "an undo takes back no count";
    // The question and the action agree: once the single group is cancelled, an undo message is
    // refused as well.
    EXPECT_TRUE(referee.refusalOf({KlondikeStateUpdateMessageData::undo{}}));
}

TEST(KlondikeMatchReferee, DrawsTurnTheStockAndAnEmptyStockTakesTheWasteBackFirst) {
    // This constructor gives a table that is already dealt, unlike shuffled, which leaves all
    // cards in the stock until deal is called.
    KlondikeMatchReferee referee(6466, KlondikeGameMode::oneCardDraw);
    // The size has to be taken before the loop, since each draw removes one card from the stock.
    // After that many draws the stock is empty and the next draw must turn the waste over.
    const std::size_t stock = cards::cardsInPile(referee.cards(), KlondikePile::stock).size();
    for (std::size_t n = 0; n < stock; ++n) {
        // The card is copied before the draw, because afterwards the stock has another top card or
        // none.
        const auto top = *cards::topCardInPile(referee.cards(), KlondikePile::stock);
        ASSERT_TRUE(referee.draw());
        EXPECT_EQ(cards::rankAndSuit(*cards::topCardInPile(referee.cards(), KlondikePile::waste)),
                  cards::rankAndSuit(top));
    }
    const auto wasteBefore = cards::rankAndSuits(cards::cardsInPile(referee.cards(), KlondikePile::waste));
    const auto beforeFlip = referee.state();
    // One draw does two things here: the waste goes back into the stock, then a card is drawn.
    // With a waste of a, b, c from the bottom, turning it over leaves a on top of the stock, so a
    // is the card drawn.
    const auto steps = referee.draw();
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->front().kind, KlondikeTableStep::Kind::wasteTurnedOver);
    EXPECT_EQ(referee.statistics().numberOfDeckFlips, 1);
    // The waste's bottom card comes first again.
    EXPECT_EQ(cards::rankAndSuit(*cards::topCardInPile(referee.cards(), KlondikePile::waste)),
              wasteBefore.front());
    const auto undone = referee.undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(layout(referee.cards()), layout(beforeFlip.cards));
    // The uncovering move came back as two steps, one per entry. Here the flip and the draw share
    // one step, so no table is shown with the stock restored but the waste not yet turned back.
    ASSERT_EQ(undone->size(), 1u) << "a draw with its deck flip is laid out once";
}

TEST(KlondikeMatchReferee, ThreeCardDrawTurnsThreeOverTogetherAndFewerAtTheEnd) {
    KlondikeMatchReferee referee(77, KlondikeGameMode::threeCardDraw);
    const auto top = cards::rankAndSuits(cards::topCardsInPile(referee.cards(), KlondikePile::stock, 3));
    ASSERT_TRUE(referee.draw());
    // Topmost first in `top`: the card that lay deepest ends on top of the waste.
    EXPECT_EQ(cards::rankAndSuits(cards::topCardsInPile(referee.cards(), KlondikePile::waste, 3)),
              (Grab{top[2], top[1], top[0]}));
    EXPECT_EQ(referee.grabOf(top[2]).size(), 1u) << "a waste card is lifted alone";

    // Two cards left in the stock: both turn, and they are what a player lifts from it.
    std::vector<Placed> placed;
    const auto deck = KlondikeDeal::newDeck();
    // The first two cards of the deck are skipped and stay in the stock. The other 50 are spread
    // face down over the tableaus by n % 7: tableauPiles[2] gets eight (n = 2, 9, and so on to
    // 51), the other six get seven each.
    for (std::size_t n = 2; n < deck.size(); ++n) {
        placed.push_back({cards::rankAndSuit(deck[n]), KlondikePiles::tableauPiles[n % 7], Face::down});
    }
    KlondikeMatchReferee shortStock = refereeOf(arranged(placed), KlondikeGameMode::threeCardDraw);
    // In the stock deck[1] lies above deck[0], so this grab is listed from the deepest up like the
    // others. The draw turns deck[1] over first, and deck[0] ends on top of the waste, which is
    // why the expected waste has the reverse order.
    const Grab lastTwo{cards::rankAndSuit(deck[0]), cards::rankAndSuit(deck[1])};
    EXPECT_EQ(shortStock.grabOf(lastTwo[0]), lastTwo);
    ASSERT_TRUE(shortStock.draw());
    EXPECT_EQ(cards::rankAndSuits(cards::cardsInPile(shortStock.cards(), KlondikePile::waste)),
              (Grab{lastTwo[1], lastTwo[0]}));
}

TEST(KlondikeMatchReferee, ATableWithNothingHiddenCollectsItselfAndIsThenClosed) {
    std::vector<Placed> placed;
    for (const KlondikePile foundation : KlondikePiles::foundationPiles) {
        const Suit suit = *KlondikeRulesMarshall::droppableSuit(foundation);
        // Ranks must run upwards from the ace, since arranged stacks cards in list order and a
        // foundation out of sequence is refused by fromState. Four suits of ten ranks make 40
        // cards.
        for (const Rank rank : {Rank::ace, Rank::two, Rank::three, Rank::four, Rank::five, Rank::six,
                                Rank::seven, Rank::eight, Rank::nine, Rank::ten}) {
            placed.push_back({{rank, suit}, foundation, Face::up});
        }
    }
    placed.push_back({{Rank::jack, Suit::hearts}, KlondikePile::foundationHearts, Face::up});
    placed.push_back({{Rank::queen, Suit::hearts}, KlondikePile::foundationHearts, Face::up});
    // With the jack and queen of hearts 42 cards lie on the foundations, and these ten complete
    // the deck, so the stock stays empty. The tableau cards are all face up, and the king of
    // hearts is the last card in the waste.
    placed.push_back({{Rank::king, Suit::spades}, KlondikePile::tableau1, Face::up});
    placed.push_back({{Rank::queen, Suit::diamonds}, KlondikePile::tableau1, Face::up});
    placed.push_back({{Rank::jack, Suit::spades}, KlondikePile::tableau1, Face::up});
    placed.push_back({{Rank::king, Suit::clubs}, KlondikePile::tableau2, Face::up});
    placed.push_back({{Rank::queen, Suit::spades}, KlondikePile::tableau3, Face::up});
    placed.push_back({{Rank::king, Suit::diamonds}, KlondikePile::tableau4, Face::up});
    placed.push_back({{Rank::queen, Suit::clubs}, KlondikePile::tableau4, Face::up});
    placed.push_back({{Rank::jack, Suit::diamonds}, KlondikePile::tableau4, Face::up});
    placed.push_back({{Rank::jack, Suit::clubs}, KlondikePile::tableau5, Face::up});
    placed.push_back({{Rank::king, Suit::hearts}, KlondikePile::waste, Face::up});
    KlondikeMatchReferee referee = refereeOf(arranged(placed));
    ASSERT_TRUE(cards::cardsInPile(referee.cards(), KlondikePile::stock).empty());

    // The king fits on the queen of hearts and empties the waste. Stock and waste are then empty
    // and nothing is face down, so the nine tableau cards are collected within the same call. They
    // add neither a ledger group nor a move to the count.
    const auto steps = referee.drop({{Rank::king, Suit::hearts}}, KlondikePile::foundationHearts);
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->back().kind, KlondikeTableStep::Kind::collected);
    EXPECT_TRUE(referee.isWon());
    EXPECT_EQ(referee.ledger().moves.size(), 1u) << "the completion belongs to the move that caused it";
    EXPECT_EQ(referee.statistics().numberOfMoves, 1);
    // The ledger holds a group that could otherwise be undone, so it is the won game that refuses
    // the undo here, and not a lack of something to take back.
    EXPECT_TRUE(referee.refusalOf({KlondikeStateUpdateMessageData::undo{}}));
    EXPECT_TRUE(referee.refusalOf({KlondikeStateUpdateMessageData::drawNewCardFromStock{}}));
    EXPECT_FALSE(referee.undo());
}

TEST(KlondikeMatchReferee, RunningStatesFromOutsideAreCheckedBeforeTheyAreTaken) {
    const auto good = runTable();
    // Each call starts from a new copy of the good table and changes one card, so a refused case
    // breaks the table in one place and leaves the other cases alone.
    auto withCard = [&](const cards::RankAndSuit& which, auto change) {
        auto table = good;
        for (auto& card : table) {
            if (card.rank == which.rank && card.suit == which.suit) {
                change(card);
            }
        }
        return table;
    };
    const cards::RankAndSuit stockCard = cards::rankAndSuit(*cards::topCardInPile(good, KlondikePile::stock));
    struct Case {
        const char* what;
        std::vector<KlondikeCodableCard> table;
        std::int64_t seed;
    };
    auto duplicate = good;
    // Overwriting one card with another keeps the count at 52, so this case is caught just by
    // looking for distinct cards, whereas the next case is short by one.
    duplicate[0] = duplicate[1];
    // The queen of hearts at sort order 2 collides with the king of spades, which arranged put at
    // 2 in the same pile. A card at LLONG_MAX leaves no number for a card above it, as adding 1
    // would overflow. The last case pairs the good table with a bad seed, so the seed alone causes
    // the refusal.
    const std::vector<Case> refused = {
        {"a card twice", duplicate, 1},
        {"a card missing", std::vector<KlondikeCodableCard>(good.begin() + 1, good.end()), 1},
        {"a face-up stock card", withCard(stockCard, [](auto& c) { c.face = Face::up; }), 1},
        {"a face-down waste card", withCard(threeHearts, [](auto& c) { c.face = Face::down; }), 1},
        {"a foundation out of sequence",
         withCard(twoHearts, [](auto& c) { c.pile = KlondikePile::foundationClubs; }), 1},
        {"a hidden card on a shown one", withCard(jackClubs, [](auto& c) { c.face = Face::down; }), 1},
        {"two cards in one place", withCard(queenHearts, [](auto& c) { c.sortOrder = 2; }), 1},
        {"a sort order far out of range", withCard(jackClubs, [](auto& c) { c.sortOrder = LLONG_MAX; }), 1},
        {"the seed without a shuffle", good, LLONG_MIN},
    };
    for (const Case& c : refused) {
        std::string refusal;
        EXPECT_FALSE(KlondikeMatchReferee::fromState({c.seed, c.table, {}, {}}, KlondikeGameMode::oneCardDraw,
                                                     &refusal))
            << c.what;
        // An empty optional is not enough: the caller must also get a text that says why.
        EXPECT_FALSE(refusal.empty()) << c.what;
    }
    const KlondikeGameStateData state{5, good, {2, 30, 12.5}, {}};
    // The refusal pointer may be null when the caller does not want the text. The seed and the
    // statistics come back unchanged, while the cards are compared by layout because state()
    // numbers them anew.
    const auto taken = KlondikeMatchReferee::fromState(state, KlondikeGameMode::oneCardDraw, nullptr);
    ASSERT_TRUE(taken);
    const KlondikeGameStateData kept = taken->state();
    EXPECT_EQ(kept.currentSeed, 5);
    EXPECT_EQ(kept.statistics, (KlondikeStatistics{2, 30, 12.5}));
    EXPECT_EQ(layout(kept.cards), layout(good)) << "every pile as it was";
}

// A ledger from outside that does not fit its table is refused at the undo, not applied.
TEST(KlondikeMatchReferee, AnUndoThatWouldBreakTheTableIsRefused) {
    KlondikeLedger forged;
    forged.record(KlondikeMove{
        KlondikeMove::moved{{kingSpades}, KlondikePile::foundationClubs, KlondikePile::tableau1}});
    // The forged entry claims that the king of spades came from the clubs foundation, yet
    // fromState takes the ledger along with the table. The mismatch comes to light when undo tries
    // the entry, so undo has to refuse without leaving a half-changed table or a new undo group.
    KlondikeMatchReferee referee = refereeOf(runTable(), KlondikeGameMode::oneCardDraw, forged);
    const auto before = referee.state();
    EXPECT_FALSE(referee.undo());
    EXPECT_EQ(referee.state(), before);
}

// An action recorded with no entries is an action all the same: undoing it moves no card and
// records an undo group, after which nothing is left to undo.
TEST(KlondikeMatchReferee, AnEmptyActionIsTakenBackAsOne) {
    KlondikeLedger ledger;
    // This is one group without entries, which differs from an empty ledger: canUndo is true for
    // it.
    ledger.moves = {{}};
    auto referee = refereeOf(runTable(), KlondikeGameMode::oneCardDraw, ledger);
    ASSERT_TRUE(referee.canUndo());
    const auto before = referee.cards();
    const auto steps = referee.undo();
    ASSERT_TRUE(steps);
    // Plain equality is enough here, sort orders included, because no card is lifted and put back.
    EXPECT_EQ(referee.cards(), before);
    EXPECT_EQ(referee.ledger().moves.size(), 2u);
    EXPECT_FALSE(referee.canUndo());
}

// A match before its deal holds its shuffled stock; dealing it lays the seed's table, with no
// ledger entry and no move, and a fresh one-card deal taken back into the stock gets every card
// its place before the deal, so that dealing it again lays the same table. Only the pile sizes
// of a one-card deal make a fresh deal: a three-card deal never is, nor a table after a draw.
TEST(KlondikeMatchReferee, TheDealLaysTheSeedsTableAndAFreshDealGoesBackIntoTheStock) {
    for (const std::int64_t seed : {1LL, 6466LL, -77LL}) {
        SCOPED_TRACE(seed);
        auto referee = KlondikeMatchReferee::shuffled(seed, KlondikeGameMode::oneCardDraw);
        // These comparisons use card equality, which includes the sort order. They ask for more
        // than the same piles: deal and reverseDeal must also reproduce the exact numbers that
        // KlondikeDeal gives for the seed.
        EXPECT_EQ(referee.cards(), KlondikeDeal::shuffledStock(seed));
        EXPECT_FALSE(referee.isFreshDeal());
        const KlondikeTableStep dealt = referee.deal();
        EXPECT_EQ(dealt.kind, KlondikeTableStep::Kind::dealt);
        EXPECT_EQ(referee.cards(), KlondikeDeal::dealtTable(seed, KlondikeGameMode::oneCardDraw));
        EXPECT_EQ(dealt.cards, referee.cards());
        EXPECT_TRUE(referee.ledger().moves.empty());
        EXPECT_EQ(referee.statistics().numberOfMoves, 0);
        EXPECT_TRUE(referee.isFreshDeal());
        referee.reverseDeal();
        EXPECT_EQ(referee.cards(), KlondikeDeal::shuffledStock(seed)) << "the order before the deal";
        referee.deal();
        EXPECT_EQ(referee.cards(), KlondikeDeal::dealtTable(seed, KlondikeGameMode::oneCardDraw));
    }
    auto three = KlondikeMatchReferee::shuffled(5, KlondikeGameMode::threeCardDraw);
    three.deal();
    EXPECT_EQ(three.cards(), KlondikeDeal::dealtTable(5, KlondikeGameMode::threeCardDraw));
    EXPECT_FALSE(three.isFreshDeal()) << "three cards on the waste";
    // The one-card deal itself leaves one card on the waste, so a single draw makes two and the
    // table no longer has the sizes of a fresh deal.
    KlondikeMatchReferee drawn(5, KlondikeGameMode::oneCardDraw);
    ASSERT_TRUE(drawn.draw());
    EXPECT_FALSE(drawn.isFreshDeal()) << "two cards on the waste";
}

// The snapshot of a table lists its piles in the table's order, stock first, each pile bottom first
// and numbered from 0 again, whatever sort-order values the cards carry (the stock here has gaps
// where cards left it, the waste starts at 1).
TEST(KlondikeMatchReferee, TheSnapshotListsEachPileBottomFirstNumberedFromNothing) {
    const auto table = runTable();
    const KlondikeGameStateData snapshot = refereeOf(table).state();
    ASSERT_EQ(snapshot.cards.size(), table.size());
    // This index runs on across the piles and is not reset, so it also checks that they follow
    // each other without gaps: the 43 stock cards take 0 to 42, and the next pile begins at 43.
    std::size_t at = 0;
    for (const KlondikePile pile : KlondikePiles::allPiles) {
        const auto inPile = cards::cardsInPile(table, pile);
        for (std::size_t i = 0; i < inPile.size(); ++i, ++at) {
            SCOPED_TRACE(description(pile) + " " + std::to_string(i));
            const KlondikeCodableCard& card = snapshot.cards[at];
            EXPECT_EQ(cards::rankAndSuit(card), cards::rankAndSuit(inPile[i]));
            EXPECT_EQ(card.pile, pile);
            EXPECT_EQ(card.face, inPile[i].face);
            EXPECT_EQ(card.sortOrder, static_cast<std::int64_t>(i));
        }
    }
    // Without this the test could pass on a table already numbered from 0. The nine of diamonds
    // has 1 here and 0 in the snapshot.
    EXPECT_EQ(cards::cardsInPile(table, KlondikePile::waste).front().sortOrder, 1)
        << "the table's own numbers";
}

TEST(KlondikeMatchRefereeDeathTest, OnlyAFreshDealCanBeTakenBack) {
    auto referee = KlondikeMatchReferee::shuffled(5, KlondikeGameMode::oneCardDraw);
    // The stock has not been dealt yet, so there is no deal to reverse. Breaking this precondition
    // ends the process instead of returning a refusal, so callers have to ask isFreshDeal first.
    // GoogleTest runs the statement in a child process, and the other tests go on.
    EXPECT_DEATH(referee.reverseDeal(), "could not reverse the deal");
}

} // namespace
} // namespace klondike
